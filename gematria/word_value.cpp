// SPDX-License-Identifier: MIT
// The word value: one pass over the shared word buffer with a table lookup per byte.
#include "gematria/word_value.h"

#include "buffers/shared_buffers.h"
#include "gematria/letter_value.h"

namespace gematria {

std::int16_t word_value = 0;

void compute_word_value() {
    std::int16_t sum = 0;
    const char* word = buffers::current_word;
    for (std::size_t i = 0; i < buffers::kCurrentWordBytes && word[i] != '\0'; ++i) {
        sum = static_cast<std::int16_t>(sum + letter_value(word[i]));
    }
    word_value = sum;
}

}  // namespace gematria

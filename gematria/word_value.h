// SPDX-License-Identifier: MIT
// The gematric value of the text in the shared word buffer (buffers::current_word). Callers fill
// current_word, call compute_word_value, then read word_value right away.
#pragma once

#include <cstdint>

namespace gematria {

// The value of the text last passed through compute_word_value; meaningless before the first
// call. At most 63 letters of value 400 fit the buffer, so it stays within 0 to 25,200.
extern std::int16_t word_value;

// Sums letter_value over buffers::current_word up to its terminating NUL and stores the sum in
// word_value. Reads no further than the buffer's 64 bytes, terminated or not.
void compute_word_value();

}  // namespace gematria

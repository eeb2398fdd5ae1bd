// SPDX-License-Identifier: MIT
// The Enochian gematric value of one letter. Used by the word value, the tablet engine's Number of
// Spirit (through the word value) and the dictionary maker.
#pragma once

#include <cstdint>

namespace gematria {

// The value of `ch`: the table value of a letter A to Z or a to z (case does not matter), 0 for
// every other byte (digits, blanks, punctuation, control characters, bytes 128 to 255).
std::int16_t letter_value(char ch);

}  // namespace gematria

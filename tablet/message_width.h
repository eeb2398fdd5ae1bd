// SPDX-License-Identifier: MIT
// The width of the message line on row 24: the tablet engine clears it with 27 blanks centred on
// column 40, so every message of the program's own is at most this long and is wiped whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace tablet {

constexpr std::size_t kMessageWidth = 27;

// A name without variants answers this; for a Senior it is written without clearing the line.
constexpr std::string_view kNoPermutations = " NO PERMUTATIONS!";

}  // namespace tablet

// SPDX-License-Identifier: MIT
// The search line: the buffer a search text or number is typed into after a W or N command, and
// read_search_line, which fills it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/console/console.h"

namespace dictsearch {

constexpr std::size_t kSearchLineChars = 255;  // characters of a typed search text

// A typed search text or number: at most kSearchLineChars characters and a NUL.
using SearchLine = std::array<char, kSearchLineChars + 1>;

// Reads one line and stores its first kSearchLineChars characters in `line`, letters a to z as A
// to Z and every other byte unchanged, NUL-terminated; the rest of a longer line is read and
// dropped, so it never runs as commands. Returns the text up to its first
// NUL: a NUL byte typed ends the search text, as it ends any text of the program.
std::string_view read_search_line(platform::Console& console, SearchLine& line);

}  // namespace dictsearch

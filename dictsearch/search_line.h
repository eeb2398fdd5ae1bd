// SPDX-License-Identifier: MIT
// read_search_line: the search text or number typed after a W or N command.
#pragma once

#include <string_view>

#include "dictsearch/dictionary.h"
#include "platform/console/console.h"

namespace dictsearch {

// Reads one line of at most kSearchLineChars characters into `line`, letters a to z stored as A
// to Z and every other byte unchanged, and NUL-terminates it. Returns the text up to its first
// NUL: a NUL byte typed ends the search text, as it ends any text of the program.
std::string_view read_search_line(platform::Console& console, SearchLine& line);

}  // namespace dictsearch

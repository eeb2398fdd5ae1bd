// SPDX-License-Identifier: MIT
// Upper-casing while reading, so the search text compares with the upper-case dictionary.
#include "dictsearch/search_line.h"

#include <cstring>

namespace dictsearch {

std::string_view read_search_line(platform::Console& console, SearchLine& line) {
    std::size_t stored = console.read_line(line.data(), kSearchLineChars);
    line[stored] = '\0';
    for (std::size_t i = 0; i < stored; ++i) {
        if (line[i] >= 'a' && line[i] <= 'z') line[i] = static_cast<char>(line[i] - 32);
    }
    return std::string_view(line.data(), std::strlen(line.data()));
}

}  // namespace dictsearch

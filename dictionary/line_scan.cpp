// SPDX-License-Identifier: MIT
// Backward and forward walks to the bounds of a line.
#include "dictionary/line_scan.h"

#include <cstring>

namespace dictionary {

std::uint16_t line_start(const char* text, std::uint16_t position) {
    while (position > 0 && text[position - 1] != '\n') --position;
    return position;
}

std::uint16_t line_end(const char* text, std::uint16_t length, std::uint16_t position) {
    if (position >= length) return length;
    const void* lf = std::memchr(text + position, '\n', length - position);
    if (lf == nullptr) return length;
    return static_cast<std::uint16_t>(static_cast<const char*>(lf) - text);
}

}  // namespace dictionary

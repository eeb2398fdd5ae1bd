// SPDX-License-Identifier: MIT
// The number scan: memchr from one full stop to the next, the number rule on each entry.
#include "dictionary/number_scan.h"

#include <cstring>

#include "dictionary/number_rule.h"

namespace dictionary {

std::optional<Line> next_number_match(const char* text, std::uint16_t length, std::int16_t target,
                                      std::uint16_t& position) {
    while (position < length) {
        const void* found = std::memchr(text + position, '.', length - position);
        if (found == nullptr) break;
        auto dot = static_cast<std::uint16_t>(static_cast<const char*>(found) - text);
        std::int16_t number = entry_number(text, length, dot);
        position = line_end(text, length, static_cast<std::uint16_t>(dot + 1));
        if (number == target) return Line{line_start(text, dot), position};
    }
    position = length;
    return std::nullopt;
}

}  // namespace dictionary

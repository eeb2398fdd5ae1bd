// SPDX-License-Identifier: MIT
// The number rule, computed in 16-bit unsigned arithmetic so that any run of digits wraps
// modulo 65,536 instead of overflowing.
#include "dictionary/number_rule.h"

#include "dictionary/line_scan.h"

namespace dictionary {

std::int16_t parse_number(const char* begin, const char* end) {
    const char* p = begin;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint16_t value = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(*p - '0'));
        ++p;
    }
    if (negative) value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}

std::int16_t entry_number(const char* text, std::uint16_t length, std::uint16_t dot) {
    if (dot >= length) return 0;
    std::uint16_t lf = line_end(text, length, static_cast<std::uint16_t>(dot + 1));
    return parse_number(text + dot + 1, text + lf);
}

}  // namespace dictionary

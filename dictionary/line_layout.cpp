// SPDX-License-Identifier: MIT
// The width of a shown line, without drawing it.
#include "dictionary/line_layout.h"

namespace dictionary {

std::uint16_t shown_end(const char* begin, const char* end, std::uint16_t counter) {
    return lay_out_line(
        begin, end, counter, [](std::uint16_t, char) {}, [](std::uint16_t, std::uint16_t) {});
}

}  // namespace dictionary

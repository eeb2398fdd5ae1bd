// SPDX-License-Identifier: MIT
// The number field: its text is built in a buffer of the widest field, digits by to_chars, so
// no format string is involved and no width can write past the buffer.
#include "gematria/show_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "ui/text_cells.h"

namespace gematria {

void show_number(int row, int col, int width, ui::TextAttr attr, std::uint32_t value) {
    if (width < 1) return;
    width = std::min(width, kMaxFieldWidth);

    std::array<char, kMaxFieldWidth + 1> field;
    std::fill(field.begin(), field.begin() + width, ' ');
    field[width] = '\0';
    if (value != 0) {
        char digits[10];  // 4,294,967,295 has ten
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        const auto count = static_cast<int>(end - digits);
        if (error != std::errc{} || count > width) {
            std::fill(field.begin(), field.begin() + width, '*');
        } else {
            std::memcpy(field.data() + width - count, digits, static_cast<std::size_t>(count));
        }
    }
    ui::put_text(row, col, attr, field.data());
}

}  // namespace gematria

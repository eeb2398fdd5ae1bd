// SPDX-License-Identifier: MIT
// Where a text cell lies in display memory: the cell's height in scanlines, a text row's bytes
// and the plane offset of one scanline of a cell.
#pragma once

#include <cstdint>

#include "platform/text_cell.h"

namespace ui::detail {

constexpr int kCellHeight = platform::kCellHeight;
constexpr int kRowBytes = kCellHeight * platform::kTextColumns;  // 14 scanlines of 80 bytes

// Offset of scanline `scanline` of cell (row, col), 1-based. Rows and columns outside the grid
// wrap within the 64 KiB plane, as the card's 16-bit offsets do.
inline std::uint16_t cell_offset(int row, int col, int scanline) {
    return static_cast<std::uint16_t>(platform::cell_plane_offset(row, col, scanline));
}

}  // namespace ui::detail

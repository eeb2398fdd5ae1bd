// SPDX-License-Identifier: MIT
// Saving a rectangle of cells and putting it back, pixel for pixel: what windows do to leave no
// trace. The buffer holds, for each scanline from the top, the rectangle's bytes of plane 3, then
// plane 2, plane 1 and plane 0: 56 bytes a cell.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ui {

constexpr std::size_t kSavedBytesPerCell = 56;

// Bytes save_block needs for the rectangle.
constexpr std::size_t saved_block_bytes(int rows, int cols) {
    return kSavedBytesPerCell * static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

void save_block(int row1, int col1, int row2, int col2, std::uint8_t* buffer);
void restore_block(int row1, int col1, int row2, int col2, const std::uint8_t* buffer);

}  // namespace ui

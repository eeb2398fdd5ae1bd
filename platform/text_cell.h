// SPDX-License-Identifier: MIT
// The 80x25 text grid over the 640x350 screen: the cell a pixel lies in and the middle pixel of a
// cell, so that the mouse driver's pixels, the program's rows and columns and a host's clicks on
// a cell agree. Rows and columns count from 1; a cell is 8 pixels wide and as high as a glyph.
#pragma once

#include "platform/glyph_table.h"

namespace platform {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = kGlyphHeight;
constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

struct TextCell {
    int row;
    int column;
};

struct Pixel {
    int x;
    int y;
};

// The cell that pixel (x, y) of the screen lies in.
constexpr TextCell cell_at(int x, int y) { return {y / kCellHeight + 1, x / kCellWidth + 1}; }

// The top left pixel of cell (row, column).
constexpr Pixel cell_corner(int row, int column) {
    return {kCellWidth * (column - 1), kCellHeight * (row - 1)};
}

// The middle pixel of cell (row, column), where a click on the cell lands.
constexpr Pixel cell_middle(int row, int column) {
    return {kCellWidth * (column - 1) + kCellWidth / 2, kCellHeight * (row - 1) + kCellHeight / 2};
}

// The offset in each plane of scanline `scanline` of cell (row, column): a text row is
// kCellHeight scanlines of one byte a column.
constexpr int cell_plane_offset(int row, int column, int scanline) {
    return kCellHeight * kTextColumns * (row - 1) + kTextColumns * scanline + (column - 1);
}

// The middle pixel of the cell that pixel (x, y) lies in.
constexpr Pixel cell_middle_at(int x, int y) {
    const TextCell cell = cell_at(x, y);
    return cell_middle(cell.row, cell.column);
}

}  // namespace platform

// SPDX-License-Identifier: MIT
// The four tablet pictures: the 156 squares of a tablet where the tablet engine takes their clicks
// (tablet/screen_layout.h), coloured in the Golden Dawn
// manner, each framed and lettered with its principal letter, squares with variant letters marked
// in their top-right corner, the tablet's name above the grid and a legend below it. Nothing is
// drawn at x >= 304 (the information panel), on text row 1 (the menu bar) or on rows 23-25.
#pragma once

#include <cstdint>

#include "buffers/tablet_state.h"
#include "tablet/geometry.h"
#include "tablet/screen_layout.h"

namespace picmaker {

using tablet::kTabletColumns;
using tablet::kTabletRows;
using tablet::kTablets;
using tablet::TabletInfo;

// Pixel rectangle of square (column, row), both corners included.
struct SquareRect {
    int x1, y1, x2, y2;
};
constexpr SquareRect square_rect(int column, int row) {
    const tablet::PixelArea area = tablet::square_area(column, row);
    return {area.left, area.top, area.right, area.bottom};
}

// Draws the picture of `tablet` on a fresh page (start_page) from its letters.
void draw_tablet_picture(const TabletInfo& tablet, const buffers::TabletGrid& letters);

}  // namespace picmaker

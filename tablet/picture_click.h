// SPDX-License-Identifier: MIT
// A click on the tablet picture: it chooses the square's sub-quadrant and, on one of the
// sixteen spirit squares, selects the square and derives the Spirit, Kerub, intelligence and
// control force around it.
#pragma once

namespace tablet {

// Square (column, row) of the picture covers x 36 + 19 column to 54 + 19 column and
// y 56 + 16 row to 71 + 16 row.
constexpr int kSquaresLeft = 36;
constexpr int kSquaresTop = 56;
constexpr int kSquareWidth = 19;
constexpr int kSquareHeight = 16;

// Called by the main loop with the pixel (x, y) where the left button went up, inside x 37-261
// and y 57-264. Refreshes the panel and writes the four square names' markers. Does nothing
// before a tablet has been chosen, or below the last row of squares.
void on_picture_click(int x, int y);

}  // namespace tablet

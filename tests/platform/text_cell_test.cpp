// SPDX-License-Identifier: MIT
#include "platform/text_cell.h"

#include <gtest/gtest.h>

namespace {

using platform::cell_at;
using platform::cell_middle;

// The grid counts rows and columns from 1. With cells 8 pixels wide and 14 high, 80 columns and 25
// rows cover 640 by 350 pixels, so 639,349 is the last pixel.
TEST(TextCell, TheScreensCornersLieInTheGridsCorners) {
    EXPECT_EQ(cell_at(0, 0).row, 1);
    EXPECT_EQ(cell_at(0, 0).column, 1);
    EXPECT_EQ(cell_at(639, 349).row, 25);
    EXPECT_EQ(cell_at(639, 349).column, 80);
    // The last pixel of a cell and the first of the next.
    EXPECT_EQ(cell_at(7, 13).column, 1);
    EXPECT_EQ(cell_at(8, 14).column, 2);
    EXPECT_EQ(cell_at(7, 13).row, 1);
    EXPECT_EQ(cell_at(8, 14).row, 2);
}

TEST(TextCell, EveryCellsMiddleLiesInThatCell) {
    EXPECT_EQ(cell_middle(1, 1).x, 4);
    EXPECT_EQ(cell_middle(1, 1).y, 7);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const platform::Pixel middle = cell_middle(row, column);
            ASSERT_EQ(cell_at(middle.x, middle.y).row, row);
            ASSERT_EQ(cell_at(middle.x, middle.y).column, column);
            // Three right and seven up from the middle stays on the cell's top line: in cell 1,1
            // that is pixel 7,0.
            ASSERT_EQ(platform::cell_middle_at(middle.x + 3, middle.y - 7).x, middle.x);
        }
    }
}

}  // namespace

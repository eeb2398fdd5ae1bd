// SPDX-License-Identifier: MIT
#include "shell/main_loop.h"

#include <gtest/gtest.h>

namespace {

// Checks the two tests that decide which part of the screen a click belongs to, one in pixels and
// one in text cells, with points on both sides of their edges.
TEST(MainLoop, PictureClicksAreThoseStrictlyInsideTheTabletArea) {
    struct {
        int x, y;
        bool inside;
    } cases[] = {
        {37, 57, true},   {261, 264, true},  {36, 100, false}, {262, 100, false},
        {100, 56, false}, {100, 265, false}, {150, 150, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::on_picture_area(c.x, c.y), c.inside) << c.x << "," << c.y;
}

// Here the named edges themselves count as inside: rows 6 and 23 and column 39 are accepted.
TEST(MainLoop, PanelClicksAreRows6To23FromColumn39) {
    struct {
        int row, col;
        bool inside;
    } cases[] = {
        {6, 39, true},   {23, 39, true},  {5, 50, false},
        {24, 50, false}, {10, 38, false}, {12, 80, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::on_panel_area(c.row, c.col), c.inside) << c.row << "," << c.col;
}

}  // namespace

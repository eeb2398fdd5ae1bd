// SPDX-License-Identifier: MIT
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include "tablet/panel_table.h"

namespace {

// The picture's edges are pinned on purpose: the shipped pictures are drawn to them.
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

// The panel takes its rows and the note row below them, from the column before its labels to the
// screen's edge: each corner, and one cell past each edge that has one.
TEST(MainLoop, PanelClicksAreThoseOnThePanelsRowsFromTheColumnBeforeItsLabels) {
    constexpr int first = tablet::kFirstPanelLabelRow, last = tablet::kPanelNoteRow;
    constexpr int left = tablet::kPanelLabelColumn - 1;
    struct {
        int row, col;
        bool inside;
    } cases[] = {
        {first, left, true},
        {last, left, true},
        {first, 80, true},
        {last, 80, true},
        {first - 1, 50, false},
        {last + 1, 50, false},
        {first + 4, left - 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::on_panel_area(c.row, c.col), c.inside) << c.row << "," << c.col;
}

}  // namespace

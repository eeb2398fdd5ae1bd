// SPDX-License-Identifier: MIT
#include "ui/text_cursor.h"

#include "tests/support/pc_test.h"
#include "ui/text_cells.h"

namespace {

using test_support::PcTest;

// Checks the cursor bar and the depth counter that decides whether it is drawn. A show raises the
// depth by one but not past 0, and a hide lowers it by one; outside input the bar is on the screen
// only at depth 0. In the decoded marks "#" is the bar and "." is an unmarked cell.
class TextCursor : public PcTest {
protected:
    char mark_at(int row, int col) { return decoded().cell(row, col).mark; }
};

TEST_F(TextCursor, HidesNestAndShowAtDepthZeroDoesNothing) {
    ui::put_text(5, 1, 0x040E, "word");
    ui::text_cursor_colour(14);
    ui::set_text_pos(5, 5);
    ASSERT_EQ(ui::text_cursor_depth(), -1);
    ui::text_cursor_show();  // -1 -> 0: drawn
    EXPECT_EQ(mark_at(5, 5), '#');
    ui::text_cursor_show();  // already drawn: nothing
    EXPECT_EQ(ui::text_cursor_depth(), 0);
    ui::text_cursor_hide();
    // The depth goes from 0 to -1 to -2, so the next show only reaches -1 and draws nothing.
    ui::text_cursor_hide();
    EXPECT_EQ(mark_at(5, 5), '.');
    ui::text_cursor_show();
    EXPECT_EQ(mark_at(5, 5), '.') << "two hides need two shows";
    ui::text_cursor_show();
    EXPECT_EQ(mark_at(5, 5), '#');
}

TEST_F(TextCursor, BarCoversScanlines12And13AndRestoresThePixels) {
    fill_with_noise();
    const auto before = frame_bytes();
    std::vector<int> scanline_11;
    // Row 3 starts at y 28 and column 7 at x 48. The bar fills y 40 and 41, and this saves the
    // line just above it, y 39.
    for (int x = 48; x < 56; ++x) scanline_11.push_back(pixel(x, 14 * 2 + 11));
    ui::text_cursor_colour(14);
    ui::set_text_pos(3, 7);
    ui::text_cursor_show();
    for (int y = 14 * 2 + 12; y <= 14 * 2 + 13; ++y) {
        for (int x = 48; x < 56; ++x) EXPECT_EQ(pixel(x, y), 14);
    }
    for (int x = 48; x < 56; ++x)
        EXPECT_EQ(pixel(x, 14 * 2 + 11), scanline_11[x - 48]) << "above the bar";
    ui::text_cursor_hide();
    EXPECT_EQ(frame_bytes(), before);
}

TEST_F(TextCursor, BeginAndEndInputGiveTheDepthBack) {
    for (int hides : {1, 2, 5}) {
        // Each round starts from the same depth. Three hide counts show that the depth given back
        // is the one found, not a fixed value.
        ui::text_cursor_reset();
        for (int i = 0; i < hides; ++i) ui::text_cursor_hide();
        const auto depth = ui::text_cursor_depth();
        ui::text_cursor_colour(14);
        ui::set_text_pos(10, 10);
        ui::text_cursor_begin_input();
        EXPECT_EQ(mark_at(10, 10), '#') << "drawn however deeply hidden";
        ui::text_cursor_end_input();
        EXPECT_EQ(mark_at(10, 10), '.');
        EXPECT_EQ(ui::text_cursor_depth(), depth);
    }
}

TEST_F(TextCursor, FollowsTheTextPositionAndIsNeverPaintedOver) {
    ui::text_cursor_colour(15);
    ui::set_text_pos(2, 2);
    ui::text_cursor_show();
    ui::put_text(2, 1, 0x0100, "abc");  // drawing hides the bar around itself
    // Moving the text position takes the shown bar along, so row 2 has no mark left.
    ui::set_text_pos(4, 6);
    const auto screen = decoded();
    EXPECT_EQ(screen.text(2, 1, 3), "abc");
    EXPECT_EQ(screen.marks(2).substr(0, 3), "...");
    EXPECT_EQ(screen.cell(4, 6).mark, '#');
    int row = 0, col = 0;
    ui::get_text_pos(row, col);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(col, 6);
}

}  // namespace

// SPDX-License-Identifier: MIT
// Windows open over whatever is on the screen and close without a trace.
#include "ui/window.h"

#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"
#include "ui/text_cursor.h"
#include "ui/window_allocation.h"

namespace {

using test_support::ToolkitTest;

// Opens windows over noise and checks that closing or destroying them gives back the frame bytes,
// the text position and the cursor depth. A window saves the cells beneath it in memory from
// save_under_heap(), whose allocate function can be replaced, and the last test uses this to see
// the sizes asked for. That heap setting is shared by all windows, so a test that changes it must
// put it back.
class WindowTest : public ToolkitTest {};

struct RestoreCase {
    int style;
    std::int16_t depth_before;  // -1 the program's rest, 0 a drawn cursor bar
    std::string top_left;       // what the corner cell reads while open
    int inset;                  // of the text position from the corner while open
};

TEST_F(WindowTest, ClosingLeavesTheFrameTextPositionAndCursorAsBefore) {
    const RestoreCase cases[] = {
        {ui::kFrameSingle, -1, "┌", 1}, {ui::kFrameDouble, -1, "╔", 1},
        {ui::kFrameNone, -1, " ", 0},   {ui::kFrameSingle, 0, "┌", 1},
        {ui::kFrameNone, 0, " ", 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", depth " << c.depth_before);
        fill_with_noise(static_cast<std::uint32_t>(c.style + 7));
        ui::set_text_pos(20, 70);
        while (ui::text_cursor_depth() < c.depth_before) {
            ui::text_cursor_show();
        }
        ASSERT_EQ(ui::text_cursor_depth(), c.depth_before);
        const auto before = frame_bytes();

        {
            ui::Window window(5, 10, 9, 30, 0x010F, c.style);
            window.open();
            const auto screen = decoded();
            EXPECT_EQ(screen.text(5, 10, 1), c.top_left);
            // Index 20 is column 11, inside any frame. The high byte of 0x010F is the background,
            // colour 1.
            EXPECT_EQ(screen.attributes(7).substr(2 * 10, 2), "11");  // interior, blue
            if (c.style == ui::kFrameNone) {
                // Without a frame the interior reaches the corner cell itself, column 10.
                EXPECT_EQ(screen.attributes(5).substr(2 * 9, 2), "11");
            }
            int row = 0, col = 0;
            ui::get_text_pos(row, col);
            EXPECT_EQ(row, 5 + c.inset);
            EXPECT_EQ(col, 10 + c.inset);
            // Opening hides the cursor one level deeper, and closing must undo exactly that one
            // level.
            EXPECT_EQ(ui::text_cursor_depth(), c.depth_before - 1);
            // No cursor bar anywhere while the window is up.
            for (int r = 1; r <= 25; ++r) {
                EXPECT_EQ(screen.marks(r).find('#'), std::string::npos);
            }

            window.close();
            EXPECT_EQ(frame_bytes(), before);
            // A second close must do nothing: restoring or showing the cursor again would upset
            // the depth checked below. The same holds for the destructor that runs at the end of
            // this block.
            window.close();
            EXPECT_EQ(frame_bytes(), before);
            ui::get_text_pos(row, col);
            EXPECT_EQ(row, 20);
            EXPECT_EQ(col, 70);
            EXPECT_EQ(ui::text_cursor_depth(), c.depth_before);
        }
        EXPECT_EQ(frame_bytes(), before);
        // All cases share one fixture, so the depth goes back to -1 here. The loop above can only
        // raise it, and a case that expects -1 would fail after one that left 0.
        while (ui::text_cursor_depth() > -1) {
            ui::text_cursor_hide();
        }
    }
}

TEST_F(WindowTest, DestroyingAnOpenWindowRestoresTheScreen) {
    fill_with_noise();
    const auto before = frame_bytes();
    {
        ui::Window window(7, 1, 19, 79, 0x0407, ui::kFrameDouble);
        window.open();
        // Proves that the window drew something; otherwise the comparison after the block would
        // pass for a window that did nothing.
        EXPECT_NE(frame_bytes(), before);
    }
    EXPECT_EQ(frame_bytes(), before);
    EXPECT_EQ(ui::text_cursor_depth(), -1);
}

TEST_F(WindowTest, CloseOnAWindowNeverOpenedChangesNothing) {
    fill_with_noise();
    const auto before = frame_bytes();
    ui::Window window(5, 10, 9, 30, 0x010F, ui::kFrameSingle);
    window.close();
    EXPECT_EQ(frame_bytes(), before);
    EXPECT_EQ(ui::text_cursor_depth(), -1);
}

// The allocate hook is a plain function pointer and can carry no state, so the sizes are collected
// at namespace scope.
std::vector<int> g_requested;

std::uint8_t* recording_allocate(std::uint16_t size_bytes) {
    g_requested.push_back(size_bytes);
    // Calls the default heap directly. Going through save_under_heap() would call this function
    // again without end.
    return ui::default_save_under_heap().allocate(size_bytes);
}

TEST_F(WindowTest, AsksForFiftySixBytesACell) {
    struct SizeCase {
        int row1, col1, row2, col2;
        int bytes;
    };
    // Bytes are rows times columns times 56: 11 * 41 * 56 = 25256. With 1171 cells the size would
    // be 65576, past the 65535 that 16 bits hold.
    const SizeCase cases[] = {
        {7, 20, 17, 60, 25256},  // the word-analysis window, 11 x 41
        {7, 1, 19, 79, 57512},   // the dictionary window, 13 x 79, the program's largest
        {1, 1, 15, 78, 65520},   // 1170 cells, the most a 16-bit size holds
        {3, 3, 3, 3, 56},
    };
    ui::save_under_heap().allocate = recording_allocate;
    for (const SizeCase& c : cases) {
        g_requested.clear();
        ui::Window window(c.row1, c.col1, c.row2, c.col2, 0x0407, ui::kFrameDouble);
        window.open();
        window.close();
        // The list must hold exactly one entry, so opening asks for its memory once, in one piece.
        EXPECT_EQ(g_requested, std::vector<int>{c.bytes}) << c.row1 << "," << c.col1;
    }
    ui::save_under_heap() = ui::default_save_under_heap();
}

}  // namespace

// SPDX-License-Identifier: MIT
// The program's own menu bar, tablet dialog and help panels, from the shell's tables, run through
// the toolkit: the geometry and texts the user sees. The operations the menus call into other
// subsystems are recorded here instead (the menus library leaves them to the program to link).
#include "shell/program_menus.h"

#include <cstring>
#include <string>
#include <vector>

#include "shell/program_actions.h"
#include "tests/support/toolkit_fixture.h"
#include "ui/dialog.h"
#include "ui/menu_bar.h"
#include "ui/text_cursor.h"

namespace {

// Drives the real menu bar with scripted input and judges the screens it draws. A test queues
// keys, clicks and snapshots on host_, and nothing happens until bar_.run(0) works through them;
// shots_ then holds the screens seen on the way. The actions behind the menu items only leave
// records in g_tablets and g_ran, which tell whether an item ran and in what state. Most scripts
// end by closing the list, after which the frame must equal the one saved in before_.
struct TabletOpened {
    int key;
    ui::TextAttr normal;  // the colour scheme's normal word while the action ran
    platform::DecodedScreen screen;
};
std::vector<TabletOpened> g_tablets;
std::vector<std::string> g_ran;

}  // namespace

namespace shell {

void open_tablet_screen(int key, const ui::MenuDef&) {
    // Colour and screen are captured during the call because the menu code puts the normal colour
    // back afterwards: the tests see 0x0C0F here and 0x0C00 once run() has returned.
    g_tablets.push_back(
        {key, ui::colour_scheme().normal, platform::DecodedScreen(platform::pc().ega())});
}
void open_word_analysis() { g_ran.push_back("analyze"); }
void open_dictionary() { g_ran.push_back("dictionary"); }

}  // namespace shell

namespace {

using namespace test_support;
using shell::kMainMenu;

class ProgramMenusTest : public ToolkitTest {
protected:
    ProgramMenusTest() {
        // The records are globals and outlive a fixture, so each test has to start by emptying
        // them.
        g_tablets.clear();
        g_ran.clear();
        // Noise goes under the bar so that a pop-up that fails to restore its background changes
        // the frame, and so that cells outside a box decode to no character. The bar is drawn
        // before the snapshot and is therefore part of it.
        fill_with_noise();
        bar_.draw();
        before_ = frame_bytes();
    }

    // The highlighted row of the open list (rows 3-6), or 0.
    static int highlighted_row(const platform::DecodedScreen& screen) {
        for (int row = 3; row <= 6; ++row) {
            // The highlight has to span all 15 cells between the list's side borders, columns 2 to
            // 16; a partly coloured row does not count.
            if (backgrounds(screen, row, 2, 15) == std::string(15, '4')) return row;
        }
        return 0;
    }

    static bool list_open(const platform::DecodedScreen& screen) {
        // Both the list's corner and the title's left border are required, since an open list
        // changes the bar's row as well as the rows below it.
        return screen.text(2, 1, 1) == "┌" && screen.text(1, 2, 1) == "│";
    }

    ui::MenuBar bar_{1, 1, &kMainMenu, nullptr};
    std::vector<std::uint8_t> before_;
};

TEST_F(ProgramMenusTest, EnochianListHangsUnderItsTitle) {
    host_.key(alt('e'));
    shoot();
    host_.key(kUp);  // from the first item to the last
    shoot();
    host_.key(kEsc);
    EXPECT_EQ(bar_.run(0), 0);
    EXPECT_EQ(frame_bytes(), before_);

    const auto& open = shots_.at(0);
    EXPECT_EQ(open.text(1, 1, 12), " │Enochian│ ");
    const std::vector<std::string> list = {
        "┌┴────────┴─────┐", "│ Analyze word  │", "│ Select tablet │",
        "│ Dictionary    │", "│ Exit program  │", "└───────────────┘",
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(open.text(2 + i, 1, 17), list[i]) << "row " << 2 + i;
    }
    EXPECT_FALSE(open.cell(3, 18).text);  // the picture goes on right of the list
    EXPECT_FALSE(open.cell(8, 1).text);   // and below it
    for (int row = 3; row <= 6; ++row) {
        EXPECT_EQ(marks(open, row, 3, 1), "_") << row;
    }
    EXPECT_EQ(highlighted_row(open), 3);
    EXPECT_EQ(attributes(open, 3, 3, 7), "47474747474747");  // Analyze, in the highlight word
    EXPECT_EQ(highlighted_row(shots_.at(1)), 6);
}

TEST_F(ProgramMenusTest, TitleColumnsAndClicks) {
    // Closed: the title is columns 3 to 10; a click on column 11 opens nothing and hands control
    // back at once, leaving the screen as it was.
    host_.click_cell(1, 11);
    EXPECT_EQ(bar_.run(0), 0);
    // No steps left means the click was consumed; run() did not return before reading it.
    EXPECT_EQ(host_.steps_left(), 0u);
    EXPECT_EQ(frame_bytes(), before_);

    struct Case {
        const char* what;
        int row, col;
        bool still_open;
        int highlighted;  // after the click, with the second item selected before it
    };
    const Case cases[] = {
        {"column 11 while open reopens", 1, 11, true, 3},
        {"the title reopens", 1, 3, true, 3},
        {"the frame changes nothing", 7, 9, true, 4},
        {"the frame's side changes nothing", 4, 17, true, 4},
        {"the bar right of the title changes nothing", 1, 30, true, 4},
        {"the picture closes the list", 12, 40, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shots_.clear();
        host_.key(alt('e'));
        // Moving to the second item, row 4, tells the outcomes apart: a list that ignored the
        // click still shows row 4, while one that reopened is back on row 3.
        host_.key(kDown);
        host_.click_cell(c.row, c.col);
        // A click on the picture closes the list and ends the run by itself, so an Esc queued for
        // that case would stay unread and fail the steps_left() check.
        if (c.still_open) {
            shoot();
            host_.key(kEsc);
        }
        EXPECT_EQ(bar_.run(0), 0);
        EXPECT_EQ(host_.steps_left(), 0u);
        EXPECT_TRUE(g_ran.empty());
        EXPECT_EQ(frame_bytes(), before_);
        if (c.still_open) {
            ASSERT_EQ(shots_.size(), 1u);
            EXPECT_TRUE(list_open(shots_[0]));
            EXPECT_EQ(highlighted_row(shots_[0]), c.highlighted);
        }
    }
}

// With a single menu, moving sideways wraps round to the same one. The first snapshot follows a
// move from row 5 and the second a move from row 4, and both must show row 3.
TEST_F(ProgramMenusTest, LeftAndRightReopenTheOnlyMenuOnItsFirstItem) {
    host_.key(alt('e'));
    host_.key(kDown);
    host_.key(kDown);
    host_.key(kRight);
    shoot();
    host_.key(kDown);
    host_.key(kLeft);
    shoot();
    host_.key(kEsc);
    EXPECT_EQ(bar_.run(0), 0);
    ASSERT_EQ(shots_.size(), 2u);
    EXPECT_EQ(highlighted_row(shots_[0]), 3);
    EXPECT_EQ(highlighted_row(shots_[1]), 3);
    EXPECT_TRUE(list_open(shots_[1]));
}

TEST_F(ProgramMenusTest, TabletChoiceIsLaidOutAsWorkedOut) {
    host_.key(alt('e'));
    host_.key(typed('s'));
    shoot();
    host_.key(kEsc);
    EXPECT_EQ(bar_.run(0), 0);
    EXPECT_TRUE(g_tablets.empty());
    // The dialog uses its own normal colour, so leaving it with Esc must put the old word back as
    // well as the pixels.
    EXPECT_EQ(ui::colour_scheme().normal, 0x0C00);
    EXPECT_EQ(frame_bytes(), before_);

    const auto& dialog = shots_.at(0);
    // The box is 40 cells wide, columns 20 to 59, on rows 9 to 16. AIR has the double frame
    // because it is the button selected at the start.
    const std::vector<std::string> box = {
        "┌──────────────────────────────────────┐", "│                                      │",
        "│        Select Elemental Tablet       │", "│                                      │",
        "│ ╔═════╗ ┌───────┐ ┌──────┐ ┌───────┐ │", "│ ║ AIR ║ │ WATER │ │ FIRE │ │ EARTH │ │",
        "│ ╚═════╝ └───────┘ └──────┘ └───────┘ │", "└──────────────────────────────────────┘",
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dialog.text(9 + i, 20, 40), box[i]) << "row " << 9 + i;
    }
    EXPECT_FALSE(dialog.cell(9, 19).text);
    EXPECT_FALSE(dialog.cell(16, 60).text);
    EXPECT_FALSE(dialog.cell(17, 20).text);
    // These are the columns of the first letters of AIR, WATER, FIRE and EARTH.
    for (int col : {24, 32, 42, 51}) {
        EXPECT_EQ(marks(dialog, 14, col, 1), "_") << col;
    }
    EXPECT_EQ(attributes(dialog, 11, 29, 1), "CF");
    EXPECT_EQ(attributes(dialog, 14, 22, 1), "CF");
    EXPECT_EQ(backgrounds(dialog, 10, 20, 40), std::string(40, 'C'));
    EXPECT_FALSE(list_open(dialog));  // the list closed before Select tablet ran
}

// Five ways to press the second button must give the same key, colours and screen. WATER's box
// covers columns 30 to 38 on row 14, so 34 hits the label and 38 the right border. Right works
// because the selection starts on AIR.
TEST_F(ProgramMenusTest, TypingWChoosesWaterAsAClickOrRightAndEnterDoes) {
    struct Case {
        const char* how;
        std::vector<std::uint16_t> keys;
        int click_col;  // on row 14; 0 for none
    };
    const Case cases[] = {
        {"w", {typed('w')}, 0},
        {"W", {typed('W')}, 0},
        {"a click on WATER", {}, 34},
        {"a click on WATER's frame", {}, 38},
        {"Right and Enter", {kRight, kEnter}, 0},
    };
    std::vector<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        g_tablets.clear();
        host_.key(alt('e'));
        host_.key(typed('s'));
        for (std::uint16_t key : c.keys) {
            host_.key(key);
        }
        if (c.click_col != 0) host_.click_cell(14, c.click_col);
        EXPECT_EQ(bar_.run(0), 0);
        ASSERT_EQ(g_tablets.size(), 1u);
        EXPECT_EQ(g_tablets[0].key, 2);
        EXPECT_EQ(g_tablets[0].normal, 0x0C0F);
        EXPECT_EQ(ui::colour_scheme().normal, 0x0C00);
        EXPECT_EQ(frame_bytes(), before_);
        seen.push_back(g_tablets[0].screen.file_contents());
    }
    for (const std::string& screen : seen) {
        // After the last run the screen shows just the closed bar over the picture. Matching it
        // proves that the dialog and the list were both gone before the tablet action was called.
        EXPECT_EQ(screen, decoded().file_contents());
    }
}

TEST_F(ProgramMenusTest, HelpPanelsShowTheirTextsOverTheOpenList) {
    struct Case {
        int downs;  // item: 0 Analyze word, 1 Select tablet, 2 Dictionary
        const char* line1;
        const char* line2;
        int left, right;     // the box's columns
        int start1, start2;  // where the two lines start
    };
    // The box is the longer line plus four columns, and both lines are centred in it. For the
    // first case 38 + 4 = 42, columns 19 to 60; the 16-character second line starts at 19 + (42 -
    // 16) / 2 = 32.
    const Case cases[] = {
        {0, "Perform Enochian Gematric calculations", "on word entered.", 19, 60, 21, 32},
        // The trailing blank makes the line 33 long: the box reaches column 58.
        {1, "Use this menu entry to select an ", "ELEMENTAL TABLET.", 22, 58, 24, 32},
        {2, "Enochian Gematric Dictionary", "Looks up word or number entered.", 22, 57, 26, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        shots_.clear();
        g_ran.clear();
        host_.key(alt('e'));
        for (int i = 0; i < c.downs; ++i) {
            host_.key(kDown);
        }
        host_.key(kF1);
        shoot();
        host_.key(kEsc);  // closes the panel
        shoot();
        host_.key(kEsc);  // closes the list
        EXPECT_EQ(bar_.run(0), 0);
        EXPECT_TRUE(g_ran.empty()) << "F1 runs no item";
        EXPECT_EQ(frame_bytes(), before_);

        const auto& panel = shots_.at(0);
        const int width = c.right - c.left + 1;
        EXPECT_EQ(panel.text(9, c.left, 1), "┌");
        EXPECT_EQ(panel.text(17, c.right, 1), "┘");
        EXPECT_FALSE(panel.cell(12, c.right + 1).text);
        // strlen can serve as a cell count because these texts are plain ASCII; the box-drawing
        // characters take several bytes each.
        EXPECT_EQ(panel.text(11, c.start1, static_cast<int>(std::strlen(c.line1))), c.line1);
        EXPECT_EQ(panel.text(12, c.start2, static_cast<int>(std::strlen(c.line2))), c.line2);
        EXPECT_EQ(backgrounds(panel, 11, c.left, width), std::string(width, 'C'));
        EXPECT_EQ(panel.text(14, 36, 8), "╔══════╗");
        EXPECT_EQ(panel.text(15, 36, 8), "║ Exit ║");
        EXPECT_EQ(marks(panel, 15, 38, 1), "_");
        EXPECT_EQ(attributes(panel, 15, 38, 1), "C0");
        EXPECT_TRUE(list_open(panel));

        const auto& after = shots_.at(1);
        EXPECT_TRUE(list_open(after));
        // The list keeps its selection while the panel is up: item 0 is on row 3, so two Downs
        // give row 5.
        EXPECT_EQ(highlighted_row(after), 3 + c.downs);
        EXPECT_FALSE(after.cell(11, 40).text);  // the picture is back where the panel was
    }
}

// The fourth item has no help text, so the screens before and after F1 must be identical. A single
// Esc then ends the run, whereas an open panel would have needed one of its own.
TEST_F(ProgramMenusTest, F1OnExitProgramOpensNothing) {
    host_.key(alt('e'));
    for (int i = 0; i < 3; ++i) {
        host_.key(kDown);
    }
    shoot();
    host_.key(kF1);
    shoot();
    host_.key(kEsc);
    EXPECT_EQ(bar_.run(0), 0);
    ASSERT_EQ(shots_.size(), 2u);
    EXPECT_EQ(shots_[0].file_contents(), shots_[1].file_contents());
    EXPECT_TRUE(g_ran.empty());
}

}  // namespace

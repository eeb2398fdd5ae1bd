// SPDX-License-Identifier: MIT
// Message dialogs driven by keys and clicks on the headless PC, judged on the decoded screen.
#include "ui/dialog.h"

#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"
#include "ui/keyboard.h"
#include "ui/text_cursor.h"

namespace {

using namespace test_support;

std::vector<std::string> g_log;
std::vector<platform::DecodedScreen> g_screens;  // the screen as each action found it

void log_action(const char* name) {
    g_log.push_back(name);
    g_screens.emplace_back(platform::pc().ega());
}
void do_save() { log_action("save"); }
void help_yes() { log_action("help yes"); }

constexpr ui::MenuItem kYesNo[] = {{"Yes", 0, nullptr, help_yes}, {"No", 1, nullptr, nullptr}};
constexpr ui::MenuItem kOk[] = {{"OK", 0, nullptr, nullptr}};
constexpr ui::MenuItem kThree[] = {
    {"Save", 0, do_save, nullptr}, {"Drop", 0, nullptr, nullptr}, {"Keep", 0, nullptr, nullptr}};

class DialogTest : public ToolkitTest {
protected:
    DialogTest() {
        g_log.clear();
        g_screens.clear();
        fill_with_noise();
        ui::set_text_pos(22, 9);
        before_ = frame_bytes();
    }

    // Runs the dialog on what was queued; it must leave the screen, the text position and the
    // cursor depth as they were.
    ui::KeyCode run(const ui::DialogPlace& place, int count, const ui::MenuItem* buttons,
                    std::initializer_list<const char*> lines) {
        const ui::KeyCode result = ui::run_dialog(place, count, buttons, lines);
        EXPECT_EQ(frame_bytes(), before_);
        int row = 0, col = 0;
        ui::get_text_pos(row, col);
        EXPECT_EQ(row, 22);
        EXPECT_EQ(col, 9);
        EXPECT_EQ(ui::text_cursor_depth(), -1);
        return result;
    }

    // The box as text rows, from column `left`, `width` cells wide, rows top to top + count - 1.
    static std::vector<std::string> box(const platform::DecodedScreen& screen, int top, int left,
                                        int width, int count) {
        std::vector<std::string> rows;
        for (int row = top; row < top + count; ++row) {
            rows.push_back(screen.text(row, left, width));
        }
        return rows;
    }

    std::vector<std::uint8_t> before_;
    const ui::DialogPlace place_{13, 40, true};
};

TEST_F(DialogTest, BoxIsAsWideAsTheWiderOfLinesAndButtons) {
    struct Case {
        const char* name;
        int count;
        const ui::MenuItem* buttons;
        std::initializer_list<const char*> lines;
        int top, left;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {"buttons wider",
         2,
         kYesNo,
         {"Hi"},
         9,
         31,
         {"┌────────────────┐", "│                │", "│       Hi       │", "│                │",
          "│ ╔═════╗ ┌────┐ │", "│ ║ Yes ║ │ No │ │", "│ ╚═════╝ └────┘ │", "└────────────────┘"}},
        {"line wider",
         1,
         kOk,
         {"The line of text is wider here"},
         9,
         23,
         {"┌────────────────────────────────┐", "│                                │",
          "│ The line of text is wider here │", "│                                │",
          "│             ╔════╗             │", "│             ║ OK ║             │",
          "│             ╚════╝             │", "└────────────────────────────────┘"}},
        {"three lines",
         1,
         kOk,
         {"One", "Three", "x"},
         8,
         35,
         {"┌────────┐", "│        │", "│   One  │", "│  Three │", "│    x   │", "│        │",
          "│ ╔════╗ │", "│ ║ OK ║ │", "│ ╚════╝ │", "└────────┘"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots_.clear();
        shoot();
        host_.key(kEsc);
        EXPECT_EQ(run(place_, c.count, c.buttons, c.lines), ui::kKeyEscape);
        ASSERT_EQ(shots_.size(), 1u);
        const auto& shot = shots_[0];
        const int width = static_cast<int>(c.picture[0].size() / 3);  // box pieces are 3 bytes
        const int height = static_cast<int>(c.picture.size());
        EXPECT_EQ(box(shot, c.top, c.left, width, height), c.picture);
        EXPECT_EQ(backgrounds(shot, c.top + 2, c.left, width), std::string(width, 'C'));
        EXPECT_FALSE(shot.cell(c.top, c.left - 1).text);
        EXPECT_FALSE(shot.cell(c.top + height - 1, c.left + width).text);
        EXPECT_FALSE(shot.cell(c.top - 1, c.left).text);
        EXPECT_FALSE(shot.cell(c.top + height, c.left).text);
    }
}

TEST_F(DialogTest, ClicksAndEscapeEndTheDialogOnlyWhereTheyShould) {
    // Yes/No over "Hi": box rows 9-16, columns 31-48; buttons on rows 13-15, Yes in columns
    // 33-39, No (its letter the o) in 41-46.
    constexpr ui::KeyCode kIgnored = 0;  // the input changed nothing; the o typed next ends it
    struct Case {
        const char* what;
        bool escape_allowed;
        int row, col;        // a click; row 0: the Escape key
        ui::KeyCode result;  // or kIgnored
    };
    const Case cases[] = {
        {"Escape", true, 0, 0, 27},
        {"Escape, not allowed", false, 0, 0, kIgnored},
        {"a click outside", true, 5, 5, 27},
        {"a click outside on the button rows", true, 14, 60, 27},
        {"a click outside, not allowed", false, 5, 5, kIgnored},
        {"a click inside, not on a button", true, 11, 35, kIgnored},
        {"a click on the box's frame", true, 9, 31, kIgnored},
        {"a click on the gap between the buttons", true, 14, 40, kIgnored},
        {"a click beside the buttons", true, 14, 32, kIgnored},
        {"a click on the frame of Yes", true, 13, 33, 'Y'},
        {"a click on the frame of No", false, 15, 46, 'O'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host_.clear();
        if (c.row == 0) {
            host_.key(kEsc);
        } else {
            host_.click_cell(c.row, c.col);
        }
        host_.key(typed('o'));
        const ui::DialogPlace place(13, 40, c.escape_allowed);
        EXPECT_EQ(run(place, 2, kYesNo, {"Hi"}), c.result == kIgnored ? 'O' : c.result);
        EXPECT_EQ(host_.steps_left(), c.result == kIgnored ? 0u : 1u);
    }
}

TEST_F(DialogTest, ButtonsAreChosenByLetterEnterOrClick) {
    struct Case {
        const char* how;
        std::vector<std::uint16_t> keys;
        int click_col;  // on row 14, 0 for none
        ui::KeyCode result;
        std::vector<std::string> log;
    };
    // Save, Drop, Keep over "Keep the changes?": buttons in columns 27-34, 36-43 and 45-52.
    const Case cases[] = {
        {"Enter on the first", {kEnter}, 0, 0, {"save"}},
        {"a letter", {typed('d')}, 0, 'D', {}},
        {"a letter in upper case", {typed('K')}, 0, 'K', {}},
        {"an unknown letter first", {typed('x'), kF1, typed('k')}, 0, 'K', {}},
        {"Right and Enter", {kRight, kEnter}, 0, 'D', {}},
        {"Left from the first and Enter", {kLeft, kEnter}, 0, 'K', {}},
        {"a click", {}, 39, 'D', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        g_log.clear();
        g_screens.clear();
        for (std::uint16_t key : c.keys) {
            host_.key(key);
        }
        if (c.click_col != 0) host_.click_cell(14, c.click_col);
        EXPECT_EQ(run(place_, 3, kThree, {"Keep the changes?"}), c.result);
        EXPECT_EQ(g_log, c.log);
    }
    // The action found the dialog already gone.
    host_.key(typed('s'));
    EXPECT_EQ(run(place_, 3, kThree, {"Keep the changes?"}), 0);
    ASSERT_EQ(g_screens.size(), 1u);
    EXPECT_EQ(g_screens[0].file_contents(), platform::DecodedScreen(ega()).file_contents());
}

TEST_F(DialogTest, LeftAndRightMoveTheDoubleFrameAndWrap) {
    // Save, Drop, Keep over "Keep the changes?": buttons start in columns 27, 36 and 45.
    for (std::uint16_t key : {kLeft, kRight, kRight, kRight}) {
        host_.key(key);
        shoot();
    }
    host_.key(kEsc);
    EXPECT_EQ(run(place_, 3, kThree, {"Keep the changes?"}), ui::kKeyEscape);
    std::vector<std::string> corners;
    for (const auto& shot : shots_) {
        corners.push_back(shot.text(13, 27, 1) + shot.text(13, 36, 1) + shot.text(13, 45, 1));
    }
    EXPECT_EQ(corners, (std::vector<std::string>{"┌┌╔", "╔┌┌", "┌╔┌", "┌┌╔"}));

    // With one button the arrows change nothing.
    shots_.clear();
    host_.key(kRight);
    shoot();
    host_.key(kEnter);
    EXPECT_EQ(run(place_, 1, kOk, {"Hi"}), 'O');
    EXPECT_EQ(shots_.at(0).text(13, 37, 6), "╔════╗");
}

TEST_F(DialogTest, F1CallsTheSelectedButtonsHelpWithTheDialogUp) {
    host_.key(kF1);
    host_.key(kRight);
    host_.key(kF1);  // No has no help
    host_.key(kEnter);
    EXPECT_EQ(run(place_, 2, kYesNo, {"Hi"}), 'O');  // No's letter is its second
    ASSERT_EQ(g_log, std::vector<std::string>{"help yes"});
    EXPECT_EQ(g_screens[0].text(14, 31, 18), "│ ║ Yes ║ │ No │ │");
}

TEST_F(DialogTest, PressedButtonGoesBeforeAWaitingKeyAndTheReleaseCellCounts) {
    allow_idle_polls();
    click_with_key_waiting(14, 43, typed('y'));  // on No, with y waiting
    EXPECT_EQ(run(place_, 2, kYesNo, {"Hi"}), 'O');
    EXPECT_EQ(ui::key_waiting(), 1);
    EXPECT_EQ(ui::read_key(), 'y');

    drag(14, 35, 14, 43);  // pressed on Yes, released on No
    EXPECT_EQ(run(place_, 2, kYesNo, {"Hi"}), 'O');
    drag(14, 35, 3, 3);  // pressed on Yes, released outside
    EXPECT_EQ(run(place_, 2, kYesNo, {"Hi"}), ui::kKeyEscape);
}

}  // namespace

// SPDX-License-Identifier: MIT
// The menu bar driven by keys and clicks on the headless PC, judged on the decoded screen. The
// bar here has four menus, one of them with a single item, so that stepping, switching and the
// title rules can show.
#include "ui/menu_bar.h"

#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"
#include "ui/keyboard.h"
#include "ui/text_cursor.h"

namespace {

using namespace test_support;

struct ActionSeen {
    std::string name;
    platform::DecodedScreen screen;
    int row, col;  // the text position
};
std::vector<ActionSeen> g_actions;

void record(const char* name) {
    int row = 0, col = 0;
    ui::get_text_pos(row, col);
    g_actions.push_back({name, platform::DecodedScreen(platform::pc().ega()), row, col});
}

void open_file() { record("open"); }
void save_file() { record("save"); }
void quit() { record("quit"); }
void run_now() { record("run"); }
void cut() { record("cut"); }
void copy() { record("copy"); }
void open_help() { record("open help"); }
void bar_help() { record("bar help"); }

constexpr ui::MenuItem kFileItems[] = {
    {"Open file", 0, open_file, open_help},
    {"save", 0, save_file, nullptr},
    {"Quit", 0, quit, nullptr},
};
constexpr ui::MenuItem kRunItems[] = {{"Run now", 0, run_now, nullptr}};
constexpr ui::MenuItem kEditItems[] = {
    {"Cut", 0, cut, nullptr},
    {"Copy", 1, copy, nullptr},
    {"Paste", 0, nullptr, nullptr},
};
constexpr ui::MenuItem kHelpItems[] = {{"Index", 0, nullptr, nullptr},
                                       {"About", 1, nullptr, nullptr}};
// On row 1: File in columns 3-6, Run 9-11, Edit 14-17, Help 20-23.
constexpr ui::MenuDef kMenus[] = {
    {"File", 0, 3, kFileItems},
    {"Run", 0, 1, kRunItems},
    {"Edit", 0, 3, kEditItems},
    {"Help", 0, 2, kHelpItems},
};

class MenuBarTest : public ToolkitTest {
protected:
    explicit MenuBarTest(ui::Action help = nullptr) : bar_(1, 4, kMenus, help) {
        g_actions.clear();
        bar_.draw();
        ui::set_text_pos(20, 5);
        before_ = frame_bytes();
    }

    // Runs the bar on what was queued and checks that it leaves the text position and the
    // cursor depth as it found them.
    ui::KeyCode run(ui::KeyCode key = 0) {
        const ui::KeyCode result = bar_.run(key);
        int row = 0, col = 0;
        ui::get_text_pos(row, col);
        EXPECT_EQ(row, 20);
        EXPECT_EQ(col, 5);
        EXPECT_EQ(ui::text_cursor_depth(), -1);
        return result;
    }

    // The highlighted row of the File list (rows 3-5), or 0.
    static int highlighted_file_row(const platform::DecodedScreen& screen) {
        for (int row = 3; row <= 5; ++row) {
            if (backgrounds(screen, row, 2, 11) == std::string(11, '4')) return row;
        }
        return 0;
    }

    // The first column of the title whose marks stand on the bar, or 0.
    static int marked_title(const platform::DecodedScreen& screen) {
        for (int col : {3, 9, 14, 20}) {
            if (screen.text(1, col - 1, 1) == "│") return col;
        }
        return 0;
    }

    std::vector<std::string> actions_run() const {
        std::vector<std::string> names;
        names.reserve(g_actions.size());
        for (const ActionSeen& seen : g_actions) {
            names.push_back(seen.name);
        }
        return names;
    }

    ui::MenuBar bar_;
    std::vector<std::uint8_t> before_;
};

TEST_F(MenuBarTest, DrawsTheTitlesTwoColumnsApartWithTheirLettersUnderlined) {
    const auto screen = decoded();
    EXPECT_EQ(screen.text(1, 1, 24), "  File  Run  Edit  Help ");
    EXPECT_EQ(backgrounds(screen, 1, 1, 80), std::string(80, 'C'));
    EXPECT_EQ(attributes(screen, 1, 3, 4), "C0C0C0C0");
    EXPECT_EQ(marks(screen, 1, 1, 24), ".._....._...._....._....");
}

TEST_F(MenuBarTest, ClosedBarHandsBackKeysItDoesNotHandle) {
    struct Case {
        std::uint16_t key_word;
        ui::KeyCode code;
    };
    const Case cases[] = {
        {typed('f'), 'f'}, {kEsc, 27}, {kF1, 315}, {alt('z'), 300}, {kDown, 336}, {kEnter, 13},
    };
    for (const Case& c : cases) {
        host_.key(c.key_word);
        EXPECT_EQ(run(), c.code);
        EXPECT_EQ(run(c.code), c.code) << "passed in";
        EXPECT_EQ(frame_bytes(), before_);
    }
    EXPECT_TRUE(g_actions.empty());
}

class MenuBarWithHelpTest : public MenuBarTest {
protected:
    MenuBarWithHelpTest() : MenuBarTest(bar_help) {}
};

TEST_F(MenuBarWithHelpTest, F1CallsTheBarHelpWhileClosed) {
    host_.key(kF1);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(run(ui::kKeyF1), 0);
    EXPECT_EQ(actions_run(), (std::vector<std::string>{"bar help", "bar help"}));
    EXPECT_EQ(g_actions[0].screen.text(2, 1, 20), std::string(20, ' '));  // no list open
}

TEST_F(MenuBarTest, OpenListHangsUnderItsTitleJoinedByMarks) {
    host_.key(alt('e'));
    shoot();
    host_.key(kEsc);
    EXPECT_EQ(run(), 0);

    // Edit: title column 14, length 4, widest item 5, three items.
    const auto& open = shots_.at(0);
    EXPECT_EQ(open.text(1, 12, 8), " │Edit│ ");
    EXPECT_EQ(open.text(2, 12, 9), "┌┴────┴─┐");
    EXPECT_EQ(open.text(3, 12, 9), "│ Cut   │");
    EXPECT_EQ(open.text(4, 12, 9), "│ Copy  │");
    EXPECT_EQ(open.text(5, 12, 9), "│ Paste │");
    EXPECT_EQ(open.text(6, 12, 9), "└───────┘");
    EXPECT_EQ(backgrounds(open, 3, 12, 9), "C4444444C");
    EXPECT_EQ(attributes(open, 3, 14, 3), "474747");
    EXPECT_EQ(backgrounds(open, 4, 12, 9), "CCCCCCCCC");
    EXPECT_EQ(attributes(open, 4, 14, 4), "C0C0C0C0");
    EXPECT_EQ(marks(open, 3, 12, 9), ".._......");
    EXPECT_EQ(marks(open, 4, 12, 9), "..._.....");
    EXPECT_EQ(open.text(7, 12, 9), std::string(9, ' '));

    EXPECT_EQ(frame_bytes(), before_);
    EXPECT_TRUE(g_actions.empty());
}

TEST_F(MenuBarTest, UpAndDownWrapAroundTheList) {
    host_.key(alt('f'));
    shoot();
    for (std::uint16_t key : {kUp, kDown, kDown, kDown, kDown}) {
        host_.key(key);
        shoot();
    }
    host_.key(kEsc);
    EXPECT_EQ(run(), 0);
    std::vector<int> rows;
    for (const auto& shot : shots_) {
        rows.push_back(highlighted_file_row(shot));
    }
    EXPECT_EQ(rows, (std::vector<int>{3, 5, 3, 4, 5, 3}));
    EXPECT_TRUE(g_actions.empty());
}

TEST_F(MenuBarTest, LeftAndRightStepOverOneItemMenusAndWrap) {
    host_.key(alt('f'));
    host_.key(kDown);
    for (std::uint16_t key : {kRight, kRight, kRight, kLeft, kLeft}) {
        host_.key(key);
        shoot();
    }
    host_.key(kEsc);
    EXPECT_EQ(run(), 0);
    std::vector<int> titles;
    for (const auto& shot : shots_) {
        titles.push_back(marked_title(shot));
    }
    EXPECT_EQ(titles, (std::vector<int>{14, 20, 3, 20, 14}));
    EXPECT_EQ(highlighted_file_row(shots_.at(2)), 3);  // back on File: the first item again
    EXPECT_EQ(frame_bytes(), before_);
}

TEST_F(MenuBarTest, ChoosingAnItemRunsItsActionWithTheListGone) {
    struct Case {
        const char* how;
        std::vector<std::uint16_t> keys;  // after Alt+F
        int click_row;                    // 0: none
        const char* action;
    };
    const Case cases[] = {
        {"its letter", {typed('o')}, 0, "open"},
        {"its letter in the other case", {typed('S')}, 0, "save"},
        {"a lower-case letter for an upper-case one", {typed('q')}, 0, "quit"},
        {"Enter on it", {kDown, kDown, kEnter}, 0, "quit"},
        {"a click on its row", {}, 4, "save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        g_actions.clear();
        host_.key(alt('f'));
        for (std::uint16_t key : c.keys) {
            host_.key(key);
        }
        if (c.click_row != 0) host_.click_cell(c.click_row, 12);
        EXPECT_EQ(run(), 0);
        ASSERT_EQ(actions_run(), std::vector<std::string>{c.action});
        const ActionSeen& seen = g_actions[0];
        EXPECT_EQ(seen.screen.text(1, 1, 8), "  File  ");  // marks gone
        EXPECT_EQ(seen.screen.text(2, 1, 13), std::string(13, ' '));
        EXPECT_EQ(seen.row, 20);
        EXPECT_EQ(seen.col, 5);
        EXPECT_EQ(frame_bytes(), before_);
    }
}

TEST_F(MenuBarTest, LettersThatChooseNothingKeepTheListOpen) {
    host_.key(alt('e'));
    host_.key(typed('z'));
    host_.key(typed('p'));  // Paste has no action: the list closes, nothing runs
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(g_actions.empty());
    EXPECT_EQ(frame_bytes(), before_);

    host_.key(alt('e'));
    host_.key(typed('o'));  // Copy's letter is its second one
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(actions_run(), std::vector<std::string>{"copy"});
}

TEST_F(MenuBarTest, OneItemMenuRunsAtOnceWithoutAList) {
    host_.key(alt('r'));
    EXPECT_EQ(run(), 0);
    host_.click_cell(1, 10);
    EXPECT_EQ(run(), 0);
    host_.key(alt('f'));
    host_.click_cell(1, 12);  // Run's title under the open rule: File closes and Run runs
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(actions_run(), (std::vector<std::string>{"run", "run", "run"}));
    EXPECT_EQ(g_actions[2].screen.text(2, 1, 13), std::string(13, ' '));
    EXPECT_EQ(frame_bytes(), before_);
    EXPECT_EQ(g_actions[0].screen.text(1, 1, 24), "  File  Run  Edit  Help ");
    EXPECT_EQ(g_actions[0].screen.text(2, 7, 10), std::string(10, ' '));
}

TEST_F(MenuBarTest, ClosedBarOpensOnlyOnTheTitlesOwnColumns) {
    // Row 1 column 7 (after File), row 1 column 2, row 2, and a press on the title released below
    // it: each opens nothing and hands control back at once with the screen unchanged, so the
    // caller's next click is not swallowed.
    const auto clicks = {std::pair{1, 7}, {1, 2}, {2, 4}};
    for (const auto& [row, col] : clicks) {
        host_.click_cell(row, col);
        EXPECT_EQ(run(), 0) << row << "," << col;
        EXPECT_EQ(host_.steps_left(), 0u);
    }
    drag(1, 4, 3, 4);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(frame_bytes(), before_);
    EXPECT_TRUE(g_actions.empty());

    host_.click_cell(1, 6);  // opens File
    shoot();
    host_.key(kEsc);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(marked_title(shots_.at(0)), 3);
    EXPECT_EQ(host_.steps_left(), 0u);
}

TEST_F(MenuBarTest, ClicksWhileOpen) {
    struct Case {
        const char* where;
        int row, col;
        int marked_after;   // title marked after the click, 0 when the list closed
        int highlight_row;  // of the File list after the click, when still open
    };
    const Case cases[] = {
        {"the frame", 6, 1, 3, 4},       {"the frame's right edge", 4, 13, 3, 4},
        {"the junction", 2, 7, 3, 4},    {"the mark after the title", 1, 7, 3, 3},  // reopens File
        {"another title", 1, 16, 14, 0}, {"the bar between titles", 1, 13, 3, 4},
        {"below the list", 10, 5, 0, 0}, {"right of the list", 4, 14, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        shots_.clear();
        host_.key(alt('f'));
        host_.key(kDown);
        host_.click_cell(c.row, c.col);
        if (c.marked_after != 0) {
            shoot();
            host_.key(kEsc);
        }
        EXPECT_EQ(run(), 0);
        if (c.marked_after != 0) {
            ASSERT_EQ(shots_.size(), 1u);
            EXPECT_EQ(marked_title(shots_[0]), c.marked_after);
            if (c.marked_after == 3) {
                EXPECT_EQ(highlighted_file_row(shots_[0]), c.highlight_row);
            }
        }
        EXPECT_TRUE(g_actions.empty());
        EXPECT_EQ(frame_bytes(), before_);
    }
}

TEST_F(MenuBarTest, TheReleaseCellCounts) {
    host_.key(alt('f'));
    drag(3, 5, 5, 5);  // pressed on Open file, released on Quit
    EXPECT_EQ(run(), 0);
    host_.key(alt('f'));
    drag(4, 5, 12, 40);  // pressed on save, released outside
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(actions_run(), std::vector<std::string>{"quit"});
}

TEST_F(MenuBarTest, F1CallsTheSelectedItemsHelpWithTheListOpen) {
    host_.key(alt('f'));
    host_.key(kF1);  // Open file has a help
    shoot();
    host_.key(kDown);
    host_.key(kF1);  // save has none
    shoot();
    host_.key(kEsc);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(actions_run(), std::vector<std::string>{"open help"});
    EXPECT_EQ(g_actions[0].screen.text(3, 1, 13), "│ Open file │");
    EXPECT_EQ(highlighted_file_row(g_actions[0].screen), 3);
    EXPECT_EQ(marked_title(shots_.at(0)), 3);
    EXPECT_EQ(highlighted_file_row(shots_.at(1)), 4);
}

TEST_F(MenuBarTest, PressedButtonGoesBeforeAWaitingKey) {
    allow_idle_polls();
    // Closed: the click on the title opens File; the waiting q then chooses Quit.
    click_with_key_waiting(1, 4, typed('q'));
    EXPECT_EQ(run(), 0);
    // Open: the click on save is taken; the waiting Escape is left for the caller.
    host_.key(alt('f'));
    click_with_key_waiting(4, 4, kEsc);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(actions_run(), (std::vector<std::string>{"quit", "save"}));
    EXPECT_EQ(ui::key_waiting(), 1);
    EXPECT_EQ(ui::read_key(), ui::kKeyEscape);
}

}  // namespace

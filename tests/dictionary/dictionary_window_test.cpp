// SPDX-License-Identifier: MIT
// The dictionary window itself on the headless PC: its frame, title and method dialog, the ways
// out that run no search, the entry fields, and the screen it leaves behind.
#include "dictionary/dictionary_window.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/dictionary/window_fixture.h"
#include "ui/text_cursor.h"

namespace {

using test_dictionary::inner_row;
using Screens = std::vector<platform::DecodedScreen>;

// Drives the whole dictionary window with queued input and compares the screens it shows. Each
// test queues keys, clicks or looks first and then calls run_window, which plays them and returns
// the screens that the checks read. Input is consumed in the order queued, so a look must stand
// before the key that changes what it should see. The fixture supplies the host, the loaded text
// and the shared word buffer.
class DictionaryWindowTest : public test_dictionary::WindowTest {
protected:
    // Queues a look at the screen, taken when the window next asks for input.
    void look(Screens& into) {
        // The vector is held by reference and filled only while the window runs, so it must
        // outlive the run_window call.
        host_.snapshot([this, &into] { into.push_back(decoded()); });
    }
};

// Repeats a string and not a char, because a frame character takes several bytes in UTF-8 and an
// attribute takes two hex digits.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(DictionaryWindowTest, ShowsTheTitleAndTheMethodDialogInsideADoubleFrame) {
    Screens dialog;
    // Queued ahead of Escape, so it catches the dialog while it is still open.
    look(dialog);
    host_.key(test_dictionary::kEsc);
    const Screens screens = run_window(1);
    ASSERT_EQ(dialog.size(), 1u);
    ASSERT_EQ(screens.size(), 1u);

    // The frame and title must look the same with the dialog open and after it is dismissed.
    for (const platform::DecodedScreen& screen : {dialog[0], screens[0]}) {
        EXPECT_EQ(screen.text(7, 1, 79), "╔" + repeated("═", 77) + "╗");
        EXPECT_EQ(screen.text(19, 1, 79), "╚" + repeated("═", 77) + "╝");
        EXPECT_EQ(screen.text(8, 2, 77), inner_row({{31, "Enochian Dictionary"}}));
        EXPECT_EQ(screen.attributes(7).substr(0, 2 * 79), repeated("47", 79));
        EXPECT_EQ(screen.text(8, 80, 1), " ") << "the window ends at column 79";
    }
    const platform::DecodedScreen& box = dialog[0];
    EXPECT_EQ(box.text(11, 26, 28), "Enochian Gematric Dictionary");
    EXPECT_EQ(box.text(12, 33, 14), "Select Method.");
    EXPECT_EQ(box.text(15, 31, 19), "║ Word ║ │ Number │");
    // Marks hold one character per column from index 0, so index 32 is column 33, where the W of
    // Word stands.
    EXPECT_EQ(box.marks(15).substr(32, 1), "_");  // W
    EXPECT_EQ(box.marks(15).substr(41, 1), "_");  // N
}

TEST_F(DictionaryWindowTest, RunsNoSearchWhenTheDialogIsDismissedOrTheTextIsEmpty) {
    struct Case {
        const char* name;
        std::function<void()> keys;
        std::string row10;
    } cases[] = {
        {"Escape", [this] { host_.key(test_dictionary::kEsc); }, inner_row()},
        {"click outside the dialog", [this] { host_.click_cell(8, 5); }, inner_row()},
        {"empty text", [this] { search('w', ""); }, inner_row({{2, "input string for search: "}})},
    };
    // The loaded entry matches the word left in the buffer below, so a search run by mistake would
    // show a result row.
    load("BITOM\t.194\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window empties the word buffer first, so what an earlier search left is not used.
        std::strcpy(buffers::current_word, "BITOM");
        c.keys();
        const Screens screens = run_window(1);
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_EQ(screens[0].text(10, 2, 77), c.row10);
        // Rows 9 to 17 are where results would appear; only the input label on row 10 may stand
        // there.
        for (int row = 9; row <= 17; ++row)
            EXPECT_EQ(screens[0].text(row, 2, 77), row == 10 ? c.row10 : inner_row()) << row;
        EXPECT_EQ(screens[0].text(18, 2, 77), inner_row({{29, "Press any key to exit."}}));
    }
}

TEST_F(DictionaryWindowTest, AsksForTheTextOrNumberOnRowTen) {
    struct Case {
        char method;
        int label_col, field_col;
        const char* label;
        int waits;  // after the input
    } cases[] = {
        {'w', 2, 27, "input string for search: ", 2},
        {'n', 3, 28, "enter number for search: ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Screens field;
        // The first character picks the method in the dialog; the other two go into the entry
        // field.
        host_.type(std::string(1, c.method) + "ab");
        look(field);
        host_.key(test_dictionary::kEnter);
        run_window(c.waits);
        ASSERT_EQ(field.size(), 1u);
        const platform::DecodedScreen& screen = field[0];
        EXPECT_EQ(screen.text(10, 2, 77), inner_row({{c.label_col, c.label}, {c.field_col, "ab"}}));
        const std::string pairs = screen.attributes(10);
        // Attributes take two hex digits per cell, so column 27 starts at index 52. The label and
        // the typed text have different colours.
        EXPECT_EQ(pairs.substr(2 * (c.label_col - 1), 2), "47");
        EXPECT_EQ(pairs.substr(2 * (c.field_col - 1), 4), "4E4E");
        EXPECT_EQ(screen.marks(10).substr(c.field_col - 1, 3), "..#") << "the cursor after ab";
    }
}

TEST_F(DictionaryWindowTest, ClosingRestoresTheScreenBeneath) {
    load("HEADING\nBITOM\tFIRE\t.194\nNANTA\tEARTH\t.121\n");
    fill_with_noise();
    ui::set_text_pos(22, 9);
    // Taken after the noise and the cursor are set but before the window opens, so any cell not
    // put back shows up as a difference.
    const std::vector<std::uint8_t> before = frame_bytes();

    search('w', "bitom");
    const Screens screens = run_window(2);
    ASSERT_EQ(screens.size(), 2u);
    // The found line is shifted right by the five letters of the search text in front of it: the
    // word starts at 4 + 5 = 9, the meaning at 17 + 5 = 22 and the number at 41 + 5 = 46. The full
    // stop is not drawn.
    EXPECT_EQ(screens[0].text(12, 2, 77),
              inner_row({{2, "BITOM"}, {9, "BITOM"}, {22, "FIRE"}, {46, "194"}}));

    EXPECT_EQ(frame_bytes(), before);
    // Starting from 0, 0 makes sure that the 22 and 9 below come from the call.
    int row = 0, col = 0;
    ui::get_text_pos(row, col);
    EXPECT_EQ(row, 22);
    EXPECT_EQ(col, 9);
    EXPECT_EQ(ui::text_cursor_depth(), -1);
    EXPECT_STREQ(buffers::current_word, "BITOM") << "the search text stays, in upper case";
}

}  // namespace

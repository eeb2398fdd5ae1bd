// SPDX-License-Identifier: MIT
// The entry field driven by typed keys on the headless PC: what it shows, where its cursor bar
// stands and what it leaves in the buffer and returns.
#include "ui/input_field.h"

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"
#include "ui/text_cursor.h"

namespace {

using namespace test_support;

// The word-analysis window's field: row 10, columns 28 to 56.
constexpr int kRow = 10;
constexpr int kCol = 28;
// The last cell is column 28 + 29 - 1 = 56, which is where the cursor has to stop when the field
// is full.
constexpr int kWidth = 29;
// The high byte is the background and the low byte the foreground, so the decoded cells read 4E.
constexpr ui::TextAttr kFieldAttr = 0x040E;

// Tests queue their keys and screen shots first and then call run(), which works through them in
// one go. Text goes in and comes out through buffer_.
class InputFieldTest : public ToolkitTest {
protected:
    ui::KeyCode run() {
        const ui::KeyCode result = ui::input_field(kRow, kCol, kWidth, kFieldAttr, buffer_);
        EXPECT_EQ(ui::text_cursor_depth(), -1);
        const auto screen = decoded();
        EXPECT_EQ(screen.marks(kRow).find('#'), std::string::npos);  // bar gone after return
        // buffer_ is read after the call, so this compares the screen with the edited text and not
        // with the initial one.
        EXPECT_EQ(screen.text(kRow, kCol, kWidth), field_text());    // field stays drawn
        return result;
    }

    // The text must fit in buffer_ with its terminator, so at most 63 characters. It may be longer
    // than the field, which cuts it.
    void set_text(const std::string& text) { std::strcpy(buffer_, text.c_str()); }

    // The buffer as the field shows it, padded to the width (code 127 is the glyph ⌂).
    std::string field_text() const {
        std::string text;
        for (const char* p = buffer_; *p != '\0'; ++p) {
            text += *p == '\x7f' ? "⌂" : std::string(1, *p);
        }
        // Padding is counted from the buffer, because ⌂ is one cell but three bytes in UTF-8. For
        // "ab\x7f" that gives 26 blanks, where text.size() would give 24. The buffer must not be
        // longer than the width here.
        return text + std::string(kWidth - std::strlen(buffer_), ' ');
    }

    // The column of the cursor bar on the field's row, or 0.
    static int cursor_col(const platform::DecodedScreen& screen) {
        const auto at = screen.marks(kRow).find('#');
        // Screen columns count from 1 and find() from 0, so index 30 means column 31, and 0 is
        // free to mean that there is no bar.
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    }

    char buffer_[64] = {};
};

TEST_F(InputFieldTest, EditsAtTheEndAndReturnsTheKeyThatEnds) {
    struct Case {
        const char* what;
        const char* initial;
        std::vector<std::uint16_t> keys;
        const char* text;
        // 0 means that none of the listed keys ends the field. The loop then adds Enter and
        // expects Enter back.
        ui::KeyCode result;
    };
    const std::uint16_t ctrl_backspace =
        platform::bios_key_word({0, platform::NamedKey::backspace}, {.ctrl = true});
    // Keys without a character return 256 plus their BIOS scan code: Left is 256 + 75 = 331 and F1
    // is 256 + 59 = 315. Home is the exception, as the field handles it itself.
    const Case cases[] = {
        {"typing", "", {typed('h'), typed('i'), typed(' '), typed('!')}, "hi !", 0},
        {"Backspace on empty does not end", "", {kBackspace, typed('a')}, "a", 0},
        {"Backspace", "abc", {kBackspace}, "ab", 0},
        {"Ctrl+H is Backspace", "abc", {ctrl('h'), ctrl('h')}, "a", 0},
        {"Home empties", "abc", {kHome, typed('x')}, "x", 0},
        {"127 is a character", "ab", {ctrl_backspace}, "ab\x7f", 0},
        {"Escape keeps the edits", "ab", {typed('c'), kEsc}, "abc", 27},
        {"Left ends", "ab", {kLeft}, "ab", 331},
        {"F1 ends", "ab", {kF1}, "ab", 315},
        {"Tab ends", "ab", {platform::bios_key_word({0, platform::NamedKey::tab}, {})}, "ab", 9},
        {"Alt+X ends", "ab", {alt('x')}, "ab", 301},
        {"a code from 128 ends", "ab", {0x0082}, "ab", 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one buffer, so each has to overwrite what the one before left in it.
        set_text(c.initial);
        for (std::uint16_t key : c.keys) {
            host_.key(key);
        }
        if (c.result == 0) host_.key(kEnter);
        EXPECT_EQ(run(), c.result == 0 ? ui::kKeyEnter : c.result);
        EXPECT_STREQ(buffer_, c.text);
    }
}

TEST_F(InputFieldTest, ShowsTheTextBlankedToTheWidthWithTheCursorAfterIt) {
    set_text("abc");
    // Shots are queued between the keys, so each shows the field as the keys before it left it.
    shoot();
    host_.key(kBackspace);
    shoot();
    host_.key(kHome);
    shoot();
    host_.key(kEnter);
    EXPECT_EQ(run(), ui::kKeyEnter);

    const std::string texts[] = {"abc", "ab", ""};
    // The cursor stands one cell after the text: 28 + 3 = 31, then 30, and the first cell once
    // Home has emptied the field.
    const int cursors[] = {31, 30, 28};
    for (int i = 0; i < 3; ++i) {
        const auto& shot = shots_.at(i);
        EXPECT_EQ(shot.text(kRow, kCol, kWidth),
                  texts[i] + std::string(kWidth - texts[i].size(), ' '));
        EXPECT_EQ(backgrounds(shot, kRow, kCol, kWidth), std::string(kWidth, '4'));
        EXPECT_EQ(cursor_col(shot), cursors[i]) << i;
    }
    EXPECT_EQ(attributes(shots_[0], kRow, kCol, 3), "4E4E4E");
}

TEST_F(InputFieldTest, FullFieldKeepsTheCursorOnItsLastCellAndIgnoresCharacters) {
    set_text(std::string(35, 'A'));  // cut to the width before the first key
    shoot();
    host_.key(typed('b'));
    shoot();
    host_.key(kBackspace);
    host_.key(typed('c'));
    shoot();
    host_.key(kEnter);
    EXPECT_EQ(run(), ui::kKeyEnter);

    EXPECT_EQ(std::string(buffer_), std::string(28, 'A') + "c");
    // One cell more than the field is read, to show that nothing of the 35 letters spills into
    // column 57.
    EXPECT_EQ(shots_.at(0).text(kRow, kCol, kWidth + 1), std::string(kWidth, 'A') + " ");
    // After 29 letters the cursor would belong in column 57, so it is held at 28 + 28 = 56.
    EXPECT_EQ(cursor_col(shots_[0]), kCol + 28);
    EXPECT_EQ(shots_.at(1).text(kRow, kCol, kWidth), std::string(kWidth, 'A'));
    EXPECT_EQ(cursor_col(shots_[1]), kCol + 28);
    EXPECT_EQ(cursor_col(shots_.at(2)), kCol + 28);
}

}  // namespace

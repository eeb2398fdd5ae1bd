// SPDX-License-Identifier: MIT
// The word-analysis window on the headless PC: what it shows for typed words, whatever key ends
// the typing, and the screen it leaves behind.
#include "gematria/analyze_word.h"

#include <gtest/gtest.h>

#include <string>

#include "buffers/shared_buffers.h"
#include "gematria/word_value.h"
#include "tests/support/toolkit_fixture.h"

namespace {

using namespace test_support;

// Each test starts from a noisy screen whose bytes are kept in before_. Keys, clicks and
// screenshots are queued on host_ first, and the call to analyze_word then plays them in that
// order.
class AnalyzeWord : public ToolkitTest {
protected:
    AnalyzeWord() {
        buffers::allocate_shared_buffers();
        // Noise makes any cell the window fails to put back show up in the comparison, and before_
        // must be taken after it.
        fill_with_noise();
        before_ = frame_bytes();
    }

    // Types `word`, ends it with `end_key`, and returns the screen shown while the window waits
    // for its closing key.
    platform::DecodedScreen analyse(const std::string& word, std::uint16_t end_key) {
        host_.type(word);
        host_.key(end_key);
        shoot();
        host_.key(typed('q'));
        gematria::analyze_word();
        // No step may be left over: a window that closed early would leave the final q unread.
        EXPECT_EQ(host_.steps_left(), 0u);
        return shots_.back();
    }

    std::vector<std::uint8_t> before_;
};

TEST_F(AnalyzeWord, ShowsTheValueOfTheTypedWordAndRestoresTheScreen) {
    struct Case {
        const char* what;
        std::string word;
        std::uint16_t end_key;
        const char* shown_word;
        const char* result;
    };
    const Case cases[] = {
        {"upper case", "BITOM", kEnter, "BITOM", "  194"},
        {"lower case", "bitom", kEnter, "bitom", "  194"},
        {"Esc analyses too", "exarp", kEsc, "exarp", "  525"},
        {"an empty word shows a blank field", "", kEnter, "", "     "},
        {"29 letters fit, the 30th is not taken", std::string(30, 'X'), kEnter,
         "XXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "11600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::DecodedScreen shown = analyse(c.word, c.end_key);
        EXPECT_EQ(shown.text(8, 34, 13), "Anaylize Word");
        EXPECT_EQ(shown.text(7, 20, 1), "╔");
        EXPECT_EQ(shown.text(17, 60, 1), "╝");
        // Padded to the full 29 cells, so a stray 30th letter or leftover noise fails the
        // comparison.
        const std::string field =
            std::string(c.shown_word) + std::string(29 - std::string(c.shown_word).size(), ' ');
        EXPECT_EQ(shown.text(10, 22, 35), "Word: " + field);
        EXPECT_EQ(shown.text(13, 22, 13), std::string("Result: ") + c.result);
        // The result fills columns 30 to 34, so index 4 is its last digit. For the empty word that
        // cell is blank and its colour is not checked.
        if (c.result[4] != ' ') {
            EXPECT_EQ(attributes(shown, 13, 34, 1), "4E");
        }
        EXPECT_EQ(shown.text(15, 29, 22), "Press any key to exit.");
        EXPECT_EQ(frame_bytes(), before_) << "the screen beneath is back";
        EXPECT_STREQ(buffers::current_word, c.shown_word);
    }
}

// The shot is queued between the click and the second Enter. Had the click closed the window, the
// shot would show the noise beneath instead of the result.
TEST_F(AnalyzeWord, AClickDoesNotCloseTheWindow) {
    host_.type("A B");
    host_.key(kEnter);
    host_.click_cell(12, 40);
    shoot();
    host_.key(kEnter);
    gematria::analyze_word();
    EXPECT_EQ(shots_.back().text(13, 30, 5), "   11") << "the click was not taken as the key";
    EXPECT_EQ(gematria::word_value, 11);
    EXPECT_EQ(frame_bytes(), before_);
}

}  // namespace

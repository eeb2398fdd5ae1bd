// SPDX-License-Identifier: MIT
// What the tests of veldran's dictionary window share: the headless PC with the shell's buffers,
// a small dictionary text put where the start-up would load it, a script of the user's keys, and
// the screen as the window shows it at each of its key waits.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "buffers/shared_buffers.h"
#include "dictionary/dictionary_window.h"
#include "shell/colours.h"
#include "tests/support/pc_test.h"
#include "ui/colour_scheme.h"

namespace test_dictionary {

constexpr std::uint16_t kEnter = 0x1C0D;
constexpr std::uint16_t kEsc = 0x011B;
constexpr std::uint16_t kSpace = 0x3920;

// Columns 2 to 78 of a row, the inside of the window's frame, with each text placed at its
// column and blanks elsewhere.
inline std::string inner_row(std::initializer_list<std::pair<int, std::string>> pieces = {}) {
    std::string row(77, ' ');
    for (const auto& [col, text] : pieces) row.replace(col - 2, text.size(), text);
    return row;
}

class WindowTest : public test_support::PcTest {
protected:
    WindowTest() {
        buffers::allocate_shared_buffers();
        ui::colour_scheme().normal = shell::kMainScreenColours;
        buffers::current_word[0] = '\0';
        load("");
    }

    // The dictionary as the start-up leaves it: the text, a NUL after it, and its length.
    void load(const std::string& text) {
        ASSERT_LE(text.size(), buffers::kDictionaryTextBytes);
        std::memcpy(buffers::dictionary_text, text.data(), text.size());
        buffers::dictionary_text[text.size()] = '\0';
        buffers::dictionary_length = static_cast<std::uint16_t>(text.size());
    }

    // The user picks a method by its letter, types `input` and ends it with Enter.
    void search(char method, const std::string& input) {
        host_.type(std::string(1, method));
        host_.type(input);
        host_.key(kEnter);
    }

    // Runs the window on the keys queued so far, answering `waits` key waits with a blank key,
    // and returns the screen as each wait found it. Fails when the window waits for a key more
    // or fewer times than that.
    std::vector<platform::DecodedScreen> run_window(int waits) {
        std::vector<platform::DecodedScreen> screens;
        for (int i = 0; i < waits; ++i) {
            host_.snapshot([this, &screens] { screens.push_back(decoded()); });
            host_.key(kSpace);
        }
        try {
            dictionary::dictionary_window();
        } catch (const platform::headless::ScriptExhausted&) {
            ADD_FAILURE() << "the window waited for a key more than " << waits << " times";
        }
        EXPECT_EQ(host_.steps_left(), 0u) << "the window waited for fewer keys than expected";
        return screens;
    }
};

}  // namespace test_dictionary

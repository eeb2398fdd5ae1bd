// SPDX-License-Identifier: MIT
// What the tests that drive the toolkit's pop-ups share (the toolkit's own, and the tablet,
// shell and gematria tests through their screens): the program's resting state on the headless
// PC (PcTest leaves the text cursor hidden once; here the main screen's normal colour word is
// set) and the key words and clicks they script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/shared/key_map.h"
#include "platform/mouse_driver.h"
#include "platform/pc.h"
#include "platform/text_cell.h"
#include "shell/colours.h"
#include "tests/support/pc_test.h"
#include "ui/colour_scheme.h"

namespace test_support {

constexpr std::uint16_t kEnter = 0x1C0D;
constexpr std::uint16_t kEsc = 0x011B;
constexpr std::uint16_t kF1 = 0x3B00;
constexpr std::uint16_t kHome = 0x4700;
constexpr std::uint16_t kUp = 0x4800;
constexpr std::uint16_t kDown = 0x5000;
constexpr std::uint16_t kLeft = 0x4B00;
constexpr std::uint16_t kRight = 0x4D00;
constexpr std::uint16_t kBackspace = 0x0E08;

inline std::uint16_t alt(char letter) {
    return platform::bios_key_word({letter, platform::NamedKey::none}, {.alt = true});
}

inline std::uint16_t ctrl(char letter) {
    return platform::bios_key_word({letter, platform::NamedKey::none}, {.ctrl = true});
}

inline std::uint16_t typed(char c) { return platform::bios_key_word_for_char(c); }

class ToolkitTest : public test_support::PcTest {
protected:
    static constexpr ui::TextAttr kNormal = shell::kMainScreenColours;
    static constexpr ui::TextAttr kHighlight = 0x0407;

    ToolkitTest() { ui::colour_scheme().normal = kNormal; }

    // A press on cell (row, col) that the program sees together with a key already waiting: the
    // key goes into the buffer and the button down at the same poll, then the button comes up.
    // Where a pressed button goes first, the click is handled and the key stays waiting.
    void click_with_key_waiting(int row, int col, std::uint16_t key_word) {
        host_.snapshot([key_word] {
            auto& pc = platform::pc();
            pc.keyboard().push(key_word);
            pc.mouse_driver().host_buttons(platform::MouseDriver::kLeftButton);
        });
        const platform::Pixel middle = platform::cell_middle(row, col);
        host_.move(middle.x, middle.y);
        host_.release();
    }

    // Lets the program poll up to `polls` times more once the script is used up, for a test
    // whose last input is a key left waiting in the buffer.
    void allow_idle_polls(int polls = 1000) {
        host_.on_exhausted([left = polls]() mutable {
            if (--left < 0) throw platform::headless::ScriptExhausted();
        });
    }

    // Queues a look at the screen, taken when the program next asks for input.
    void shoot() {
        host_.snapshot([this] { shots_.push_back(decoded()); });
    }

    // A press on one cell and the release on another.
    void drag(int from_row, int from_col, int to_row, int to_col) {
        const platform::Pixel from = platform::cell_middle(from_row, from_col);
        const platform::Pixel to = platform::cell_middle(to_row, to_col);
        host_.move(from.x, from.y);
        host_.press();
        host_.move(to.x, to.y);
        host_.release();
    }

    std::vector<platform::DecodedScreen> shots_;
};

// Two-character attribute pairs of `length` cells of a row from column `col`.
inline std::string attributes(const platform::DecodedScreen& screen, int row, int col, int length) {
    return screen.attributes(row).substr(2 * (col - 1), 2 * length);
}

// The background colour digit of `length` cells of a row from column `col` (a blank cell shows
// its one colour twice in the attribute pairs, so this reads the same for blanks and glyphs).
inline std::string backgrounds(const platform::DecodedScreen& screen, int row, int col,
                               int length) {
    std::string digits;
    const std::string pairs = attributes(screen, row, col, length);
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        digits += pairs[i];
    }
    return digits;
}

inline std::string marks(const platform::DecodedScreen& screen, int row, int col, int length) {
    return screen.marks(row).substr(col - 1, length);
}

}  // namespace test_support

// SPDX-License-Identifier: MIT
#include "platform/host/shared/key_map.h"
#include "tests/support/pc_test.h"
#include "ui/keyboard.h"
#include "ui/mouse.h"

namespace {

using test_support::PcTest;

// Plays scripted mouse and key events from host_ into the ui calls and checks what a program would
// see. A test queues its events first, then polls the mouse or reads keys. The Mouse calls report
// what the latest poll() took in, so every check on them follows a poll.
class MouseAndKeyboard : public PcTest {};

TEST_F(MouseAndKeyboard, PixelsMapToCellsAtTheBorders) {
    // A cell is 8 by 14 pixels and counting starts at 1, so pixel 320,175 falls in column 320 / 8
    // + 1 = 41 and row 175 / 14 + 1 = 13.
    struct {
        int x, y, row, col;
    } cases[] = {
        {0, 0, 1, 1}, {639, 349, 25, 80}, {7, 13, 1, 1}, {8, 14, 2, 2}, {320, 175, 13, 41}};
    for (const auto& c : cases) {
        host_.move(c.x, c.y);
        ui::Mouse::poll();
        EXPECT_EQ(ui::Mouse::x(), c.x);
        EXPECT_EQ(ui::Mouse::y(), c.y);
        EXPECT_EQ(ui::Mouse::row(), c.row) << c.x << "," << c.y;
        EXPECT_EQ(ui::Mouse::column(), c.col) << c.x << "," << c.y;
    }
}

TEST_F(MouseAndKeyboard, ButtonsAreSampledByPolls) {
    host_.move(100, 100);
    host_.press();
    host_.right_click(5, 5);
    // Each poll takes one scripted event. The first sees only the move to 100,100, so the press
    // shows at the second.
    ui::Mouse::poll();
    EXPECT_EQ(ui::Mouse::left_down(), 0);
    ui::Mouse::poll();
    EXPECT_EQ(ui::Mouse::left_down(), 1);
    ui::Mouse::poll();  // moved
    ui::Mouse::poll();  // right button down, left still down
    EXPECT_EQ(ui::Mouse::state().right, 1);
    EXPECT_EQ(ui::Mouse::left_down(), 1);
}

TEST_F(MouseAndKeyboard, AClickBetweenTwoPollsIsSeenAsAPressThenARelease) {
    // A window host can take a press and its release from its queue before any mouse poll, for
    // instance while the program asks for keys: the press still reads down once.
    host_.snapshot([] {
        auto& mouse = platform::pc().mouse_driver();
        mouse.host_buttons(platform::MouseDriver::kLeftButton);
        mouse.host_buttons(0);
    });
    host_.on_exhausted([] {});
    (void)ui::key_waiting();
    ui::Mouse::poll();
    EXPECT_EQ(ui::Mouse::left_down(), 1);
    ui::Mouse::poll();
    EXPECT_EQ(ui::Mouse::left_down(), 0);
}

TEST_F(MouseAndKeyboard, WithoutADriverNothingIsEverDown) {
    platform::pc().mouse_driver().set_installed(false);
    // Built after the driver is taken away, and present reads 0. Row and column stay 0, which no
    // real cell has.
    ui::Mouse no_driver;
    host_.click(10, 10);
    for (int i = 0; i < 3; ++i) {
        ui::Mouse::poll();
        EXPECT_EQ(ui::Mouse::left_down(), 0);
        EXPECT_EQ(ui::Mouse::row(), 0);
        EXPECT_EQ(ui::Mouse::column(), 0);
    }
    EXPECT_EQ(ui::Mouse::state().present, 0);
}

TEST_F(MouseAndKeyboard, KeysWaitThenReadAsKeyCodes) {
    using platform::bios_key_word;
    host_.key(bios_key_word({'a'}, {.alt = true}));
    host_.key(bios_key_word({'m'}, {.alt = true}));
    host_.key(bios_key_word({0, platform::NamedKey::f1}, {}));
    host_.key(bios_key_word({'h'}, {.ctrl = true}));
    host_.key(bios_key_word({0, platform::NamedKey::escape}, {}));
    EXPECT_EQ(ui::key_waiting(), 1);
    EXPECT_EQ(ui::key_waiting(), 1) << "the key stays waiting";
    // A key without an ASCII code reads as 256 plus its BIOS scan code: Alt+A is 256 + 30 = 286
    // and F1 is 256 + 59 = 315. Ctrl+H and Escape read as their ASCII codes.
    EXPECT_EQ(ui::read_key(), 286);
    EXPECT_EQ(ui::read_key(), 306);
    EXPECT_EQ(ui::read_key(), 315);
    EXPECT_EQ(ui::read_key(), 8);
    EXPECT_EQ(ui::read_key(), 27);
    EXPECT_THROW(ui::read_key(), platform::headless::ScriptExhausted);
}

TEST_F(MouseAndKeyboard, PointerRangeKeepsItOnTheScreen) {
    ui::set_pointer_range();
    host_.move(639, 349);
    ui::Mouse::poll();
    EXPECT_EQ(ui::Mouse::row(), 25);
}

}  // namespace

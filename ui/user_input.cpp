// SPDX-License-Identifier: MIT
#include "ui/user_input.h"

#include "ui/keyboard.h"
#include "ui/mouse.h"

namespace ui {

UserInput wait_for_click_or_key() {
    // A press that the caller's last poll saw is followed first: the main loop hands the bar a
    // press on its row with the button still down, and the bar waits for the release itself.
    // After any handled click the last poll shows the button up, so nothing is taken twice.
    bool down = Mouse::left_down() != 0;
    for (;;) {
        if (!down) {
            Mouse::poll();
            down = Mouse::left_down() != 0;
        }
        if (down) {
            while (Mouse::left_down()) Mouse::poll();
            return {UserInput::Kind::click, Mouse::row(), Mouse::column()};
        }
        if (key_waiting()) return {UserInput::Kind::key, 0, 0};
    }
}

}  // namespace ui

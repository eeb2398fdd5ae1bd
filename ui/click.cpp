/*
 * Polls the mouse and keyboard in turn until a button press has been released or a key is waiting.
 */
#include "ui/click.h"

#include "ui/keyboard.h"
#include "ui/mouse.h"

namespace ui {

UserInput wait_for_click_or_key() {
    for (;;) {
        Mouse::poll();
        if (Mouse::left_down()) {
            while (Mouse::left_down())
                Mouse::poll();
            return {UserInput::Kind::click, Mouse::row(), Mouse::column()};
        }
        if (key_waiting()) return {UserInput::Kind::key, 0, 0};
    }
}

}  // namespace ui

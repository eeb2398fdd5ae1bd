// SPDX-License-Identifier: MIT
#include "platform/mouse_driver.h"

#include <algorithm>

namespace platform {

void MouseDriver::power_on() {
    installed_ = true;
    counter_ = -1;
    x_ = 320;
    y_ = 175;
    min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 349;
    buttons_ = 0;
    pressed_ = 0;
    pointer_changed_ = true;
}

std::uint16_t MouseDriver::reset() {
    // Buttons and presses not yet reported survive a reset; only power_on clears them.
    if (!installed_) return 0;
    counter_ = -1;
    min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 349;
    x_ = 320;
    y_ = 175;
    pointer_changed_ = true;
    return 0xFFFF;
}

void MouseDriver::show() {
    if (!installed_) return;
    // Hides nest: two from 0 leave -2, so two shows are needed before the pointer is back. Extra
    // shows stay at 0.
    if (counter_ < 0) ++counter_;
    pointer_changed_ = true;
}

void MouseDriver::hide() {
    if (!installed_) return;
    --counter_;
    pointer_changed_ = true;
}

void MouseDriver::get_status(std::uint16_t& buttons, std::uint16_t& x, std::uint16_t& y) {
    // Polling comes first because the host may call host_move and host_buttons inside it, and this
    // report must include them.
    host_.poll(Host::Poll::mouse);
    // A left press and release since the last report leave buttons_ 0 and pressed_ 1: this report
    // gives 1, the next 0.
    buttons = installed_ ? static_cast<std::uint16_t>(buttons_ | pressed_) : 0;
    pressed_ = 0;
    x = static_cast<std::uint16_t>(installed_ ? x_ : 0);
    y = static_cast<std::uint16_t>(installed_ ? y_ : 0);
    host_.mouse_reported(buttons, x, y);
}

void MouseDriver::set_vertical_range(std::int16_t min_y, std::int16_t max_y) {
    // Bounds may come in either order: (300, 100) gives 100 to 300, keeping min <= max as
    // std::clamp requires.
    min_y_ = std::min(min_y, max_y);
    max_y_ = std::max(min_y, max_y);
    clamp();
}

void MouseDriver::host_move(int x, int y) {
    x_ = x;
    y_ = y;
    clamp();
    pointer_changed_ = true;
}

void MouseDriver::clamp() {
    x_ = std::clamp(x_, min_x_, max_x_);
    y_ = std::clamp(y_, min_y_, max_y_);
}

bool MouseDriver::take_pointer_change() {
    const bool changed = pointer_changed_;
    pointer_changed_ = false;
    return changed;
}

}  // namespace platform

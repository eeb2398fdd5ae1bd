// SPDX-License-Identifier: MIT
#include "ui/mouse.h"

#include "platform/pc.h"
#include "platform/text_cell.h"

namespace ui {

// Each poll replaces the one shared snapshot of buttons and position, and the accessors read that
// without asking the driver again.
MouseState Mouse::state_;

Mouse::Mouse() {
    state_ = MouseState{};
    state_.present = platform::pc().mouse_driver().reset();
}

Mouse::~Mouse() { hide(); }

void Mouse::show() { platform::pc().mouse_driver().show(); }

void Mouse::hide() { platform::pc().mouse_driver().hide(); }

void Mouse::poll() {
    // Carried over the clearing below, because only the constructor asks the driver for it.
    const std::uint16_t present = state_.present;
    state_ = MouseState{};
    state_.present = present;
    if (present == 0) return;
    std::uint16_t buttons = 0, x = 0, y = 0;
    platform::pc().mouse_driver().get_status(buttons, x, y);
    // Bit 0 is left, bit 1 right: a value of 2 gives left 0, right 1.
    state_.left = buttons & 1;
    state_.right = (buttons >> 1) & 1;
    state_.x = x;
    state_.y = y;
    const platform::TextCell cell = platform::cell_at(x, y);
    state_.column = static_cast<std::uint16_t>(cell.column);
    state_.row = static_cast<std::uint16_t>(cell.row);
}

// 350 scanlines are 25 text rows of 14.
void set_pointer_range() { platform::pc().mouse_driver().set_vertical_range(0, 349); }

}  // namespace ui

// SPDX-License-Identifier: MIT
// The mouse as every modal loop of the program samples it. The state is global and written by
// the Mouse constructor (cleared, with the driver's answer to the reset) and by Mouse::poll; the
// Mouse object carries no data. One object is built at start-up (it resets the driver) and torn
// down at exit (it hides the pointer).
#pragma once

#include <cstdint>

namespace ui {

struct MouseState {
    std::uint16_t x = 0;        // pixels, 0-639
    std::uint16_t y = 0;        // pixels, 0-349
    std::uint16_t row = 0;      // text row under the pointer (platform::cell_at)
    std::uint16_t column = 0;   // text column under the pointer
    std::uint16_t left = 0;     // 1 while the left button is down
    std::uint16_t right = 0;    // 1 while the right button is down; nothing acts on it
    std::uint16_t present = 0;  // what the driver answered on reset: non-zero when installed
};

class Mouse {
public:
    Mouse();   // resets the driver and records whether it is present
    ~Mouse();  // hides the pointer
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

    static void show();
    static void hide();
    // Refreshes the state; without a driver everything reads 0.
    static void poll();
    static std::uint16_t x() { return state_.x; }
    static std::uint16_t y() { return state_.y; }
    static std::uint16_t row() { return state_.row; }
    static std::uint16_t column() { return state_.column; }
    static std::uint16_t left_down() { return state_.left; }
    static const MouseState& state() { return state_; }

private:
    static MouseState state_;
};

// Limits the pointer's vertical range to pixel rows 0-349.
void set_pointer_range();

}  // namespace ui

// SPDX-License-Identifier: MIT
// The mouse driver (interrupt 33h) as the programs call it: reset, show and hide with the
// driver's nesting counter, position and buttons in 640x350 pixels, and the pointer's ranges.
// The pointer itself is an arrow the host draws over the frame while the counter says shown; it
// is never written into the display planes.
#pragma once

#include <cstdint>

#include "platform/host.h"

namespace platform {

class MouseDriver {
public:
    static constexpr std::uint16_t kLeftButton = 0x01;
    static constexpr std::uint16_t kRightButton = 0x02;

    explicit MouseDriver(const HostLink& host) : host_(host) {}

    void power_on();

    // Function 00h: 0xFFFF when a driver is installed (the pointer is then hidden, centred and
    // its ranges are the mode's full screen), 0 when there is none.
    std::uint16_t reset();
    // Functions 01h and 02h: the counter rises to at most 0 (shown) and falls without limit.
    void show();
    void hide();
    // Function 03h: asks the host for input first, then reports buttons and position. A button
    // pressed since the last report reads down in this one even when it is already up again, so
    // a click whose press and release reached the host between two reports is not lost.
    void get_status(std::uint16_t& buttons, std::uint16_t& x, std::uint16_t& y);
    // Function 08h; the horizontal range stays the mode's full width.
    void set_vertical_range(std::int16_t min_y, std::int16_t max_y);

    // Host side.
    void set_installed(bool installed) { installed_ = installed; }
    bool installed() const { return installed_; }
    void host_move(int x, int y);
    void host_buttons(std::uint16_t buttons) {
        pressed_ |= buttons & ~buttons_;
        buttons_ = buttons;
    }
    std::uint16_t buttons() const { return buttons_; }
    bool pointer_shown() const { return installed_ && counter_ >= 0; }
    int x() const { return x_; }
    int y() const { return y_; }
    // True once after the pointer moved or was shown or hidden, so a host repaints it.
    bool take_pointer_change();

private:
    void clamp();

    const HostLink& host_;
    bool installed_ = true;
    int counter_ = -1;
    int x_ = 320, y_ = 175;
    int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 349;
    std::uint16_t buttons_ = 0;
    std::uint16_t pressed_ = 0;  // buttons gone down since the last report
    bool pointer_changed_ = false;
};

}  // namespace platform

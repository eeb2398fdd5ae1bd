// SPDX-License-Identifier: MIT
// The display set-up of the program: the constructor records the video mode in force and selects
// the 640x350 16-colour mode; the destructor restores the recorded mode. One global object.
#pragma once

#include <cstdint>

namespace ui {

class Screen {
public:
    Screen();
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

private:
    std::uint16_t start_mode_;
};

}  // namespace ui

// SPDX-License-Identifier: MIT
// The main loop: polls the keyboard, then the mouse, without pause, and hands each event on: a
// waiting key or a press on row 1 to the menu bar; a click released on the tablet picture or on
// the information panel to the tablet engine.
#pragma once

namespace shell {

// Where a click released at pixel (x, y) goes.
bool on_picture_area(int x, int y);
bool on_panel_area(int row, int col);

[[noreturn]] void run_main_loop();

}  // namespace shell

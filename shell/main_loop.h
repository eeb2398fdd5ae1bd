// The main loop: polls the keyboard, then the mouse, without pause, and hands each event on.
#pragma once

namespace shell {

[[noreturn]] void run_main_loop();

}  // namespace shell

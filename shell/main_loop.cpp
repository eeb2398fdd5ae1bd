#include "shell/main_loop.h"

#include "ui/keyboard.h"
#include "ui/mouse.h"

namespace shell {

void run_main_loop() {
    for (;;) {
        if (ui::key_waiting()) {
            (void)ui::read_key();
            continue;
        }
        ui::Mouse::poll();
        if (!ui::Mouse::left_down()) continue;
        while (ui::Mouse::left_down()) ui::Mouse::poll();
    }
}

}  // namespace shell

// SPDX-License-Identifier: MIT
#include "shell/main_loop.h"

#include "shell/main_menu.h"
#include "tablet/panel_click.h"
#include "tablet/picture_click.h"
#include "tablet/screen_layout.h"
#include "ui/keyboard.h"
#include "ui/mouse.h"

namespace shell {

// Waits in a busy loop and sends input either to the menu bar or to the tablet code. Keys are
// tested before the mouse, so a waiting key delays any click. The two area tests are shared with
// the link code, which must sort clicks as this loop does.
bool on_picture_area(int x, int y) { return tablet::kPictureClickArea.contains(x, y); }

bool on_panel_area(int row, int col) { return tablet::kPanelClickArea.contains(row, col); }

void run_main_loop() {
    for (;;) {
        if (ui::key_waiting()) {
            main_menu().run(0);
            continue;
        }
        ui::Mouse::poll();
        if (!ui::Mouse::left_down()) continue;
        // The menu gets the press while the button is still down; only clicks elsewhere wait for
        // the release.
        if (ui::Mouse::row() == 1) {
            main_menu().run(0);
            continue;
        }
        while (ui::Mouse::left_down()) ui::Mouse::poll();
        // The wait above has polled until the button was up, so these are the coordinates of the
        // release, not of the press.
        if (on_picture_area(ui::Mouse::x(), ui::Mouse::y()))
            tablet::on_picture_click(ui::Mouse::x(), ui::Mouse::y());
        // Looked at after the picture click returns, on the mouse state as it then stands.
        if (on_panel_area(ui::Mouse::row(), ui::Mouse::column()))
            tablet::on_panel_click(ui::Mouse::row());
    }
}

}  // namespace shell

// SPDX-License-Identifier: MIT
#include "shell/main_menu.h"

#include "shell/program_menus.h"

namespace shell {

// The bar is built on the first call and shared by all callers.
ui::MenuBar& main_menu() {
    static ui::MenuBar bar(1, 1, &kMainMenu, nullptr);
    return bar;
}

}  // namespace shell

// SPDX-License-Identifier: MIT
// The subsystem operations the program's menus and dialogs call, gathered so the menu tables
// name them in one place: word analysis, the dictionary window and a tablet's screen.
#pragma once

#include "ui/menu.h"

namespace shell {

void analyze_word();
void dictionary_window();
// The tablet of `key` (1-4), with the main menu bar of `main_menu` repainted over its picture.
void open_tablet(int key, const ui::MenuDef& main_menu);

}  // namespace shell

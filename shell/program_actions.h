// SPDX-License-Identifier: MIT
// The subsystem operations the program's menus and dialogs call, gathered so the menu tables
// name them in one place: word analysis, the dictionary window and a tablet's screen. Each opens
// its subsystem's screen and returns when the user closes it.
#pragma once

#include "ui/menu.h"

namespace shell {

void open_word_analysis();
void open_dictionary();
// The tablet of `key` (1-4), with the main menu bar of `main_menu` repainted over its picture.
void open_tablet_screen(int key, const ui::MenuDef& main_menu);

}  // namespace shell

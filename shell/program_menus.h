// SPDX-License-Identifier: MIT
// veldran's own menu contents: the "Enochian" menu of the main bar, the tablet dialog, the three
// help panels, and the small actions behind them. Constant tables read by the toolkit's menu bar
// and dialogs.
#pragma once

#include "ui/menu.h"

namespace shell {

// The one title of the main menu bar.
extern const ui::MenuDef kMainMenu;

// The buttons of the tablet dialog, AIR, WATER, FIRE, EARTH: button k - 1 opens the tablet of key
// k.
constexpr int kTabletButtonCount = 4;
extern const ui::MenuItem kTabletButtons[kTabletButtonCount];

// Action of "Select tablet": the dialog "Select Elemental Tablet" with AIR, WATER, FIRE, EARTH.
void select_tablet();
// Action of "Exit program": ends the program with status 0 (the teardown hides the pointer and
// restores the start-up video mode).
[[noreturn]] void exit_program();
// The "Exit" button of the help panels: choosing it only closes the panel.
void no_action();

void show_analyze_word_help();
void show_select_tablet_help();
void show_dictionary_help();

}  // namespace shell

// SPDX-License-Identifier: MIT
// veldran's dictionary window, run from the main menu's "Dictionary" item: it offers a search by
// word or by number over the loaded dictionary and shows its results.
#pragma once

#include "ui/menu.h"

namespace dictionary {

// The buttons of the method dialog: "Word" runs the search by text, "Number" the one by number.
constexpr int kSearchMethodCount = 2;
extern const ui::MenuItem kSearchMethods[kSearchMethodCount];

// Opens the window over rows 7 to 19, asks for the method in a dialog, runs at most one search
// (none when the dialog is dismissed), then waits for a key after "Press any key to exit." and
// closes the window, restoring the screen beneath. Empties buffers::current_word first; modal.
void dictionary_window();

}  // namespace dictionary

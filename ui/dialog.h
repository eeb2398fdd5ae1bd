// SPDX-License-Identifier: MIT
// Message dialogs: a framed box centred on a cell, lines of centred text and a row of framed
// buttons below them, run until the user picks a button (its letter, Enter or a click) or
// dismisses the box. The program's help panels, its tablet choice and the dictionary's choice of
// search are such dialogs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "ui/key_codes.h"
#include "ui/menu.h"

namespace ui {

// Where a dialog stands and whether it may be dismissed.
struct DialogPlace {
    // With `escape_allowed` false, the Escape key and clicks outside the box are ignored and only
    // a button ends the dialog.
    DialogPlace(int centre_row, int centre_col, bool escape_allowed);

    std::int16_t centre_row;
    std::int16_t centre_col;
    std::uint16_t escape_allowed;
};

// Shows the dialog with `button_count` buttons (their labels, letters, actions and F1 help) and
// the text lines, the first button selected, and runs it. Returns 27 when it was dismissed, 0
// when a button with an action was chosen (after the action has returned), or the chosen
// button's letter in upper case when it has none. The dialog is off the screen again before an
// action runs and before the call returns. The box must fit the screen.
KeyCode run_dialog(const DialogPlace& place, int button_count, const MenuItem* buttons,
                   std::span<const char* const> lines);

inline KeyCode run_dialog(const DialogPlace& place, int button_count, const MenuItem* buttons,
                          std::initializer_list<const char*> lines) {
    return run_dialog(place, button_count, buttons,
                      std::span<const char* const>(lines.begin(), lines.size()));
}

}  // namespace ui

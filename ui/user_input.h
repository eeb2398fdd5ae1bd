// SPDX-License-Identifier: MIT
// The user's input as the toolkit's modal loops (menu bar, dialogs) take it: a click or a key.
// The loop waits until the left button is pressed or a key is waiting; a press goes first and is
// followed to its release, and the click acts on the cell where the button went up.
#pragma once

namespace ui {

struct UserInput {
    enum class Kind { click, key };
    Kind kind = Kind::key;
    int row = 0;  // the release cell of a click
    int col = 0;
};

// Polls the mouse and then the keyboard until one has something; a press the last poll already
// saw counts at once. A click returns its release cell, and a key waiting at the same time stays
// waiting; a key is reported but not read.
UserInput wait_for_click_or_key();

}  // namespace ui

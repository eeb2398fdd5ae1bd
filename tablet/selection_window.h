// SPDX-License-Identifier: MIT
// The list window in which the user chooses one spelling of a name: the spellings of the table
// down a column (the Kerub's in columns of eight), and a click on one of them. Modal: only the
// mouse is polled, and the window closes only on a chosen spelling.
#pragma once

#include "tablet/name_squares.h"

namespace tablet {

// Shows the first `count` entries of buffers::permutation_list that fit in the window (8; 32 in
// the Kerub's window), waits for a click on one of them, copies it into the name's buffer (a
// Senior's: that of the Senior being chosen), refreshes the panel and closes the window. States
// and the table stay as they are.
void choose_alternative(SpelledName name, int count);

// The entry a click released on (row, col) chooses in the window of `name` holding `count`
// entries, or -1 when the click is not taken.
int entry_at(SpelledName name, int count, int row, int col);

}  // namespace tablet

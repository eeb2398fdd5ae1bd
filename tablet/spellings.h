// SPDX-License-Identifier: MIT
// Every spelling of a name whose squares hold several readings: one reading of each square, in
// every combination, in odometer order with the first square as the fastest wheel. Entry 0 is
// always the spelling from the principal letters.
#pragma once

#include "buffers/tablet_state.h"
#include "tablet/name_squares.h"

namespace tablet {

// Empties all of `table`, then stores the spellings of `squares` from entry 0 on and returns how
// many it stored: the product of the squares' reading counts, or kAlternativesEntries when that
// product is larger (the first ones in order are kept).
int enumerate_spellings(const buffers::TabletGrid& grid, const NameSquares& squares,
                        buffers::AlternativesTable& table);

}  // namespace tablet

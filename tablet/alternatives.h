// SPDX-License-Identifier: MIT
// The spellings of the name whose panel row was clicked, in the one shared table
// buffers::permutation_list, and which name the table holds. At most one name is held at a time:
// building another name's list makes the held one pending again.
#pragma once

#include <cstdint>

#include "buffers/tablet_state.h"
#include "tablet/name_squares.h"

namespace tablet {

// The alternatives state of `name`; for the Seniors, that of the Senior being chosen.
buffers::AlternativesState& alternatives_state(SpelledName name);

// The stored count of spellings of `name` (one count for all six Seniors).
std::uint16_t& stored_count(SpelledName name);

// Fills the table with every spelling of `name` (a Senior: the Senior being chosen; a square
// name: read around the selected square) and returns how many, at most 48. `name` becomes held;
// every other held name becomes pending.
int build_alternatives(SpelledName name);

}  // namespace tablet

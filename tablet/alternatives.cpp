// SPDX-License-Identifier: MIT
#include "tablet/alternatives.h"

#include "buffers/shared_buffers.h"
#include "tablet/spellings.h"

namespace tablet {

namespace {

using buffers::AlternativesState;

// Tracks which name's spellings occupy the shared permutation table. build_alternatives turns a
// held state back to pending, marks the requested name held and has enumerate_spellings fill the
// table. alternatives_state and stored_count map a name to its field in buffers::tablet_state and
// return a reference, so callers can write through it.
void release_held_names() {
    buffers::TabletState& state = *buffers::tablet_state;
    AlternativesState* all[] = {
        &state.senior_alternatives[0],    &state.senior_alternatives[1],
        &state.senior_alternatives[2],    &state.senior_alternatives[3],
        &state.senior_alternatives[4],    &state.senior_alternatives[5],
        &state.kerub_alternatives,        &state.spirit_alternatives,
        &state.intelligence_alternatives, &state.control_force_alternatives};
    for (AlternativesState* s : all) {
        // Only held changes: a name at none has no alternatives and must not become pending.
        if (*s == AlternativesState::held) *s = AlternativesState::pending;
    }
}

}  // namespace

AlternativesState& alternatives_state(SpelledName name) {
    buffers::TabletState& state = *buffers::tablet_state;
    switch (name) {
        case SpelledName::senior:
            // Reads senior_being_chosen at the time of the call, so that index must be set
            // beforehand.
            return state.senior_alternatives[state.senior_being_chosen];
        case SpelledName::kerub:
            return state.kerub_alternatives;
        case SpelledName::intelligence:
            return state.intelligence_alternatives;
        case SpelledName::control_force:
            return state.control_force_alternatives;
        case SpelledName::spirit:
            break;
    }
    return state.spirit_alternatives;
}

// build_alternatives returns its count without storing it here; that is left to the caller.
std::uint16_t& stored_count(SpelledName name) {
    buffers::TabletState& state = *buffers::tablet_state;
    switch (name) {
        case SpelledName::senior:
            return state.senior_count;
        case SpelledName::kerub:
            return state.kerub_count;
        case SpelledName::intelligence:
            return state.intelligence_count;
        case SpelledName::control_force:
            return state.control_force_count;
        case SpelledName::spirit:
            break;
    }
    return state.spirit_count;
}

int build_alternatives(SpelledName name) {
    const buffers::TabletState& state = *buffers::tablet_state;
    // Has to come before the new name is marked, or it would turn that name pending again.
    release_held_names();
    alternatives_state(name) = AlternativesState::held;
    // For a square name the selected column and row must be a spirit square, as squares_of
    // asserts; for a Senior they are ignored.
    const NameSquares squares =
        squares_of(name, state.selected_column, state.selected_row, state.senior_being_chosen);
    return enumerate_spellings(*buffers::tablet_grid, squares, *buffers::permutation_list);
}

}  // namespace tablet

// SPDX-License-Identifier: MIT
#include "tablet/name_derivation.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "buffers/shared_buffers.h"
#include "tablet/geometry.h"
#include "tablet/name_squares.h"

namespace tablet {

namespace {

using buffers::AlternativesState;
using buffers::kNameBytes;

}  // namespace

// Fills the shared name buffers in stages. derive_tablet_names reads the names fixed by the loaded
// grid, and derive_square_names reads the four around a chosen spirit square. derive_angel_names
// composes two more from the tablet, sub-quadrant, Kerub and Spirit names as they stand in their
// buffers, so those have to be set first. clear_tablet_names empties the names and resets the
// selection and the alternatives states.
void derive_tablet_names() {
    const buffers::TabletGrid& grid = *buffers::tablet_grid;
    read_god_name(grid, buffers::god_name);
    read_king_name(grid, buffers::king_name);
    for (int k = 0; k < buffers::kSeniorCount; ++k) {
        // The zero column and row are placeholders: a Senior's squares depend on k alone.
        const NameSquares squares = squares_of(SpelledName::senior, 0, 0, k);
        read_principal_letters(grid, squares, buffers::senior_name(k));
        buffers::tablet_state->senior_alternatives[k] =
            has_alternatives(grid, squares) ? AlternativesState::pending : AlternativesState::none;
    }
    for (char* name : {buffers::kerub_name, buffers::archangel_name, buffers::ruling_angel_name,
                       buffers::subquadrant_name, buffers::spirit_name, buffers::intelligence_name,
                       buffers::control_force_name}) {
        // A zero first byte is enough for the name to read as empty; the bytes behind it stay,
        // unlike in clear_tablet_names.
        name[0] = '\0';
    }
}

void clear_tablet_names() {
    for (char* name :
         {buffers::tablet_name, buffers::god_name, buffers::king_name, buffers::kerub_name,
          buffers::archangel_name, buffers::ruling_angel_name, buffers::subquadrant_name,
          buffers::intelligence_name, buffers::control_force_name}) {
        std::memset(name, 0, kNameBytes);
    }
    // The Seniors share one block and the Spirit has a size of its own, so neither fits the
    // kNameBytes loop above.
    std::memset(buffers::senior_names, 0, buffers::kSeniorCount * kNameBytes);
    std::memset(buffers::spirit_name, 0, buffers::kSpiritNameBytes);
    buffers::TabletState& state = *buffers::tablet_state;
    state.selected_column = 0;
    state.selected_row = 0;
    for (AlternativesState& senior : state.senior_alternatives) senior = AlternativesState::none;
    state.kerub_alternatives = AlternativesState::none;
    state.spirit_alternatives = AlternativesState::none;
    state.intelligence_alternatives = AlternativesState::none;
    state.control_force_alternatives = AlternativesState::none;
}

// Writes the four name buffers but only returns the alternatives flags; tablet_state is left for
// the caller to update.
SquareNamesAlternatives derive_square_names(int column, int row) {
    const buffers::TabletGrid& grid = *buffers::tablet_grid;
    SquareNamesAlternatives alternatives{};
    struct Derived {
        SpelledName name;
        char* field;
        // Refers to a flag in the result, so the loop's assignment lands in the returned struct.
        // The const on the array does not prevent that, since it does not reach through a
        // reference member.
        bool& alternatives;
    };
    const Derived names[] = {
        {SpelledName::spirit, buffers::spirit_name, alternatives.spirit},
        {SpelledName::kerub, buffers::kerub_name, alternatives.kerub},
        {SpelledName::intelligence, buffers::intelligence_name, alternatives.intelligence},
        {SpelledName::control_force, buffers::control_force_name, alternatives.control_force},
    };
    for (const Derived& derived : names) {
        const NameSquares squares = squares_of(derived.name, column, row);
        read_principal_letters(grid, squares, derived.field);
        derived.alternatives = has_alternatives(grid, squares);
    }
    return alternatives;
}

void derive_angel_names() {
    // Both are emptied before the early returns, so a missing tablet or sub-quadrant name leaves
    // no angel from an earlier square.
    buffers::archangel_name[0] = '\0';
    buffers::ruling_angel_name[0] = '\0';
    const char* spirit = tablet_spirit_name(buffers::tablet_name[0]);
    if (spirit == nullptr) return;
    // The Kerub and the Spirit are appended as they stand, blanks included, so after a change of
    // sub-quadrant the angels read their prefix letter followed by blanks.
    std::snprintf(buffers::archangel_name, kNameBytes, "%c%s", spirit[0], buffers::kerub_name);
    // On the WATER tablet, "HCOMA", the sub-quadrant "AIR" gives index 1, so the Ruling Angel
    // begins with C and the Archangel with H.
    const int index = ruling_angel_letter_index(buffers::subquadrant_name[0]);
    if (index < 0) return;
    std::snprintf(buffers::ruling_angel_name, kNameBytes, "%c%s", spirit[index],
                  buffers::spirit_name);
}

}  // namespace tablet

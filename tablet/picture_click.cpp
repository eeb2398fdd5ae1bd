// SPDX-License-Identifier: MIT
#include "tablet/picture_click.h"

#include <cstring>

#include "buffers/shared_buffers.h"
#include "tablet/geometry.h"
#include "tablet/name_derivation.h"
#include "tablet/open_tablet.h"
#include "tablet/panel.h"

namespace tablet {

namespace {

using buffers::AlternativesState;

// A newly derived name: pending when one of its squares has alternatives (the table does not
// hold its spellings yet), none otherwise.
AlternativesState initial_alternatives_state(bool has_alternatives) {
    return has_alternatives ? AlternativesState::pending : AlternativesState::none;
}

}  // namespace

void on_picture_click(int x, int y) {
    if (!tablet_chosen()) return;
    // Whole squares from the picture's corner: pixel (100, 100) gives column 64 / 19 = 3 and row
    // 44 / 16 = 2. Division rounds toward zero, so a pixel just left of or above the corner would
    // also give 0; the caller's click area keeps those out.
    const int column = (x - kSquaresLeft) / kSquareWidth;
    const int row = (y - kSquaresTop) / kSquareHeight;
    if (row >= kTabletRows || column < 0 || column >= kTabletColumns || row < 0) return;

    buffers::TabletState& state = *buffers::tablet_state;
    const SubQuadrant clicked = subquadrant_at(column, row);
    // A square of no sub-quadrant leaves the earlier choice standing, and the rest runs with that
    // one.
    if (clicked != SubQuadrant::none) state.subquadrant = clicked;
    // Must come before the names are derived below, or the blanks would overwrite the new ones.
    if (state.subquadrant != state.previous_subquadrant) blank_square_names();
    state.previous_subquadrant = state.subquadrant;

    SquareNamesAlternatives alternatives{};
    bool selected = false;
    if (state.subquadrant != SubQuadrant::none) {
        std::strcpy(buffers::subquadrant_name, lines_of(state.subquadrant).name);
        if (is_spirit_square(column, row)) {
            selected = true;
            state.selected_column = static_cast<std::int16_t>(column);
            state.selected_row = static_cast<std::int16_t>(row);
            alternatives = derive_square_names(column, row);
        }
    }
    refresh_panel();
    write_square_markers(alternatives);
    // The states change only with a newly selected square; a click that merely picks a
    // sub-quadrant leaves them as they were.
    if (selected) {
        state.spirit_alternatives = initial_alternatives_state(alternatives.spirit);
        state.kerub_alternatives = initial_alternatives_state(alternatives.kerub);
        state.intelligence_alternatives = initial_alternatives_state(alternatives.intelligence);
        state.control_force_alternatives = initial_alternatives_state(alternatives.control_force);
    }
}

}  // namespace tablet

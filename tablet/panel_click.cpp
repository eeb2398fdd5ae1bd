// SPDX-License-Identifier: MIT
#include "tablet/panel_click.h"

#include <string>

#include "buffers/shared_buffers.h"
#include "tablet/alternatives.h"
#include "tablet/message_line.h"
#include "tablet/open_tablet.h"
#include "tablet/panel.h"
#include "tablet/panel_table.h"
#include "tablet/screen_layout.h"
#include "tablet/selection_window.h"
#include "ui/text_cells.h"

namespace tablet {

namespace {

using buffers::AlternativesState;

// The stored list when `name` is held, a fresh one when pending; false when it has none.
bool offer_spellings(SpelledName name) {
    // A held name skips the build and uses its stored count, which still matches because the
    // shared table holds that name's list.
    AlternativesState& state = alternatives_state(name);
    if (state == AlternativesState::none) {
        ui::put_text_centred(kMessageRow, kMessageColumn, 7, kNoPermutations.data());
        return false;
    }
    if (state == AlternativesState::pending) {
        // The count is kept for later clicks. Building another name's list makes this one pending
        // again, which brings it back here.
        stored_count(name) = static_cast<std::uint16_t>(build_alternatives(name));
    }
    choose_alternative(name, stored_count(name));
    return true;
}

void request_square_name(SpelledName name) {
    const buffers::TabletState& state = *buffers::tablet_state;
    // Zero in both stands for no selection, as open_tablet leaves it; column 0, row 0 lies on a
    // kerub row and is no spirit square.
    if (state.selected_column == 0 && state.selected_row == 0) {
        ui::put_text_centred(kMessageRow, kMessageColumn, 12, "ERROR!  Spirit not defined");
        return;
    }
    clear_message_line(12);
    offer_spellings(name);
}

void request_senior(int k) {
    // Set before the call, because the state and the list looked up for a Senior are those of the
    // Senior being chosen.
    buffers::tablet_state->senior_being_chosen = static_cast<std::uint8_t>(k);
    offer_spellings(SpelledName::senior);
}

}  // namespace

void on_panel_click(int row) {
    if (!tablet_chosen()) return;
    const int i = panel_row_at(row);
    if (i == kPanelRowCount) return;
    const PanelRow& r = kPanelRows[i];
    if (!r.list.offered) {
        if (!r.note.empty()) {
            const std::string note(r.note);
            ui::put_text_centred(kPanelNoteRow, kMessageColumn, 7, note.c_str());
        }
        return;
    }
    if (r.list.name == SpelledName::senior) {
        // Passes the place within the group, counted from 0: the group's second row asks for
        // Senior 1.
        request_senior(row - first_row_of(i));
    } else {
        request_square_name(r.list.name);
    }
}

}  // namespace tablet

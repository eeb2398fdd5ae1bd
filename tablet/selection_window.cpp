// SPDX-License-Identifier: MIT
#include "tablet/selection_window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "buffers/shared_buffers.h"
#include "tablet/panel.h"
#include "tablet/panel_table.h"
#include "tablet/screen_layout.h"
#include "ui/mouse.h"
#include "ui/places.h"
#include "ui/text_cells.h"
#include "ui/window.h"

namespace tablet {

namespace {

// Draws the spellings of buffers::permutation_list in a window and loops until a click picks one.
// Drawing and click testing both take their places from kLook and their limit from entries_shown,
// so they must change together. wait_for_click gives a cell, entry_at turns it into an index, and
// that entry is copied into the buffer field_of finds. The list must be filled beforehand and, for
// a Senior, senior_being_chosen set.
constexpr ui::TextAttr kEntryText = 7;
constexpr const ListWindowLayout& kLook = kListWindow;

// `name` must have a list in the table: for one without, panel_row_of gives kPanelRowCount, one
// past the last row.
const PanelList& list_of(SpelledName name) { return kPanelRows[panel_row_of(name)].list; }

// The buffer the chosen spelling goes into: a Senior's, that of the Senior being chosen.
char* field_of(SpelledName name) {
    const int senior = name == SpelledName::senior ? buffers::tablet_state->senior_being_chosen : 0;
    return name_of_row(panel_row_of(name), senior);
}

// Limits `count` to the window's room: 40 becomes 32 for the Kerub and 8 for the others, and a
// negative count becomes 0.
int entries_shown(SpelledName name, int count) {
    const int room =
        name == SpelledName::kerub ? kLook.rows_shown * kLook.kerub_columns : kLook.rows_shown;
    return std::clamp(count, 0, room);
}

// A press and release of the left button; the cell where it went up.
void wait_for_click(int& row, int& col) {
    // A button already down on entry ends this loop at once, and its release then counts as the
    // click.
    do ui::Mouse::poll();
    while (!ui::Mouse::left_down());
    do ui::Mouse::poll();
    while (ui::Mouse::left_down());
    row = ui::Mouse::row();
    col = ui::Mouse::column();
}

}  // namespace

int entry_at(SpelledName name, int count, int row, int col) {
    const int shown = entries_shown(name, count);
    const int first_row = kLook.first_entry_row;
    if (col < kLook.entry_column - 1) return -1;
    // Up to eight Kerub spellings fill one column and take the plain test at the end, which
    // accepts a click at any column from 10 on.
    if (name == SpelledName::kerub && count > kLook.rows_shown) {
        int add = 0;
        // Further columns take clicks from 18, 26 and 34, six cells each but the last. Column 20
        // on row 11 gives 2 + 8 = entry 10; a click in a gap, such as column 24, matches none and
        // counts for the first column.
        for (int k = kLook.kerub_columns - 1; k >= 1; --k) {
            const int start = kLook.entry_column - 1 + kLook.kerub_column_step * k;
            const bool last = k == kLook.kerub_columns - 1;
            if (col >= start && (last || col < start + kLook.kerub_click_cells)) {
                add = kLook.rows_shown * k;
                break;
            }
        }
        const int entry = row - first_row + add;
        const bool taken = row >= first_row && row < first_row + kLook.rows_shown;
        // The second test refuses the unfilled end of a column: with 20 entries, row 15 in the
        // third column gives 6 + 16 = 22, so -1.
        return taken && entry < shown ? entry : -1;
    }
    const bool taken = row >= first_row && row < first_row + shown;
    return taken ? row - first_row : -1;
}

void choose_alternative(SpelledName name, int count) {
    const PanelList& list = list_of(name);
    ui::Window window(kLook.top_row, kLook.left_column, kLook.bottom_row, list.window_right_column,
                      kEntryText, 1, 0);
    window.open();
    const std::string title(list.title);
    ui::put_text(kLook.title_row, kLook.title_column, list.title_attr, title.c_str());
    const bool columns_of_eight = name == SpelledName::kerub;
    const int shown = entries_shown(name, count);
    ui::PlaceGroup places(true);
    std::vector<ui::Place> entries;
    entries.reserve(static_cast<std::size_t>(shown));
    for (int j = 0; j < shown; ++j) {
        // Entry 10 of the Kerub's goes to row 9 + 2 and column 11 + 8.
        const int row = kLook.first_entry_row + (columns_of_eight ? j % kLook.rows_shown : j);
        const int col = kLook.entry_column +
                        (columns_of_eight ? kLook.kerub_column_step * (j / kLook.rows_shown) : 0);
        const char* entry = buffers::permutation_list->entries[j];
        ui::put_text(row, col, kEntryText, entry);
        entries.push_back(ui::cell_place(
            ui::PlaceKind::entry, row, col,
            std::max(1, static_cast<int>(strnlen(entry, buffers::kAlternativeBytes))), entry));
    }
    places.set(std::move(entries));

    int chosen = -1;
    // Clicks that hit no entry are ignored. With a `count` of 0 nothing could be hit and the loop
    // would not end, so callers need at least one spelling.
    while (chosen < 0) {
        int row = 0, col = 0;
        wait_for_click(row, col);
        chosen = entry_at(name, count, row, col);
    }
    places.set({});
    // Copies the entry's full size whatever its length, so the name's buffer must hold
    // kAlternativeBytes.
    std::memcpy(field_of(name), buffers::permutation_list->entries[chosen],
                buffers::kAlternativeBytes);

    // The Kerub's window reaches the panel's label column, so it goes before the refresh.
    if (name == SpelledName::kerub) {
        window.close();
        refresh_panel();
    } else {
        // These windows end at columns 31 to 33, short of the labels at 40, so the panel can be
        // redrawn while they are open.
        refresh_panel();
        window.close();
    }
}

}  // namespace tablet

// SPDX-License-Identifier: MIT
#include "tablet/selection_window.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "buffers/shared_buffers.h"
#include "tablet/panel.h"
#include "ui/mouse.h"
#include "ui/places.h"
#include "ui/text_cells.h"
#include "ui/window.h"

namespace tablet {

namespace {

constexpr int kTopRow = 7;
constexpr int kLeftColumn = 8;
constexpr int kBottomRow = 17;
constexpr int kTitleRow = 8;
constexpr int kTitleColumn = 10;
constexpr int kFirstEntryRow = 9;
constexpr int kEntryColumn = 11;
constexpr int kRowsShown = 8;
constexpr int kKerubColumns = 4;
constexpr int kKerubColumnStep = 8;
constexpr ui::TextAttr kEntryText = 7;

struct ListWindow {
    int right_column;
    const char* title;
    ui::TextAttr title_attr;
};

ListWindow window_of(SpelledName name) {
    switch (name) {
        case SpelledName::senior:
            return {32, "Select a Senior Name", 10};
        case SpelledName::kerub:
            return {40, "Select a Kerub Name", 10};
        case SpelledName::intelligence:
            return {33, "Select an Intelligence", 12};
        case SpelledName::control_force:
            return {33, "Select a Control Force", 12};
        case SpelledName::spirit:
            break;
    }
    return {31, "Select a Spirit Name", 12};
}

char* field_of(SpelledName name) {
    switch (name) {
        case SpelledName::senior:
            return buffers::senior_name(buffers::tablet_state->senior_being_chosen);
        case SpelledName::kerub:
            return buffers::kerub_name;
        case SpelledName::intelligence:
            return buffers::intelligence_name;
        case SpelledName::control_force:
            return buffers::control_force_name;
        case SpelledName::spirit:
            break;
    }
    return buffers::spirit_name;
}

int entries_shown(SpelledName name, int count) {
    const int room = name == SpelledName::kerub ? kRowsShown * kKerubColumns : kRowsShown;
    return std::clamp(count, 0, room);
}

// A press and release of the left button; the cell where it went up.
void wait_for_click(int& row, int& col) {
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
    if (col < 10) return -1;
    if (name == SpelledName::kerub && count > kRowsShown) {
        int add = 0;
        if (col >= 18 && col <= 23) {
            add = 8;
        } else if (col >= 26 && col <= 31) {
            add = 16;
        } else if (col >= 34) {
            add = 24;
        }
        const int entry = row - kFirstEntryRow + add;
        const bool taken = row >= kFirstEntryRow && row < kFirstEntryRow + kRowsShown;
        return taken && entry < shown ? entry : -1;
    }
    const bool taken = row >= kFirstEntryRow && row < kFirstEntryRow + shown;
    return taken ? row - kFirstEntryRow : -1;
}

void choose_alternative(SpelledName name, int count) {
    const ListWindow look = window_of(name);
    ui::Window window(kTopRow, kLeftColumn, kBottomRow, look.right_column, kEntryText, 1, 0);
    window.open();
    ui::put_text(kTitleRow, kTitleColumn, look.title_attr, look.title);
    const bool columns_of_eight = name == SpelledName::kerub;
    const int shown = entries_shown(name, count);
    ui::PlaceGroup places(true);
    std::vector<ui::Place> entries;
    entries.reserve(static_cast<std::size_t>(shown));
    for (int j = 0; j < shown; ++j) {
        const int row = kFirstEntryRow + (columns_of_eight ? j % kRowsShown : j);
        const int col = kEntryColumn + (columns_of_eight ? kKerubColumnStep * (j / kRowsShown) : 0);
        const char* entry = buffers::permutation_list->entries[j];
        ui::put_text(row, col, kEntryText, entry);
        entries.push_back(ui::cell_place(
            ui::PlaceKind::entry, row, col,
            std::max(1, static_cast<int>(strnlen(entry, buffers::kAlternativeBytes))), entry));
    }
    places.set(std::move(entries));

    int chosen = -1;
    while (chosen < 0) {
        int row = 0, col = 0;
        wait_for_click(row, col);
        chosen = entry_at(name, count, row, col);
    }
    places.set({});
    std::memcpy(field_of(name), buffers::permutation_list->entries[chosen],
                buffers::kAlternativeBytes);

    // The Kerub's window reaches the panel's label column, so it goes before the refresh.
    if (name == SpelledName::kerub) {
        window.close();
        refresh_panel();
    } else {
        refresh_panel();
        window.close();
    }
}

}  // namespace tablet

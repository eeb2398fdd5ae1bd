// SPDX-License-Identifier: MIT
#include "shell/screen_places.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "buffers/shared_buffers.h"
#include "platform/text_cell.h"
#include "tablet/alternatives.h"
#include "tablet/geometry.h"
#include "tablet/open_tablet.h"
#include "tablet/panel.h"
#include "tablet/panel_table.h"
#include "tablet/screen_layout.h"
#include "ui/places.h"

namespace shell {

namespace {

using buffers::AlternativesState;

using platform::kCellHeight;
using platform::kCellWidth;
// A panel row's place: 40 cells from the labels' column, which a click reaches the row from.
constexpr int kPanelColumn = tablet::kPanelLabelColumn;
constexpr int kPanelWidth = 40;
static_assert(tablet::kPanelClickArea.contains(tablet::kKerubField.row, kPanelColumn));

const char* kind_name(ui::PlaceKind kind) {
    switch (kind) {
        case ui::PlaceKind::menu_title:
            return "menu";
        case ui::PlaceKind::menu_item:
            return "item";
        case ui::PlaceKind::button:
            return "button";
        case ui::PlaceKind::square:
            return "square";
        case ui::PlaceKind::panel_row:
            return "row";
        case ui::PlaceKind::entry:
            return "entry";
    }
    return "";
}

// One line: kind, current, x, y, width, height, then `name` up to `size` bytes, TABs and line
// ends made blanks so that they split nothing.
void append_line(std::string& text, const char* kind, bool current, int x, int y, int width,
                 int height, const char* name, std::size_t size) {
    char head[96];
    std::snprintf(head, sizeof head, "%s\t%d\t%d\t%d\t%d\t%d\t", kind, current ? 1 : 0, x, y, width,
                  height);
    text += head;
    for (std::size_t i = 0; i < size && name[i] != '\0'; ++i) {
        text += name[i] == '\t' || name[i] == '\n' ? ' ' : name[i];
    }
    text += '\n';
}

void append(std::string& text, const ui::Place& place) {
    append_line(text, kind_name(place.kind), place.current, place.x, place.y, place.width,
                place.height, place.name, sizeof place.name);
}

// A square's name: its row and column counted from 1, then its letter, or all its readings
// ("row 4, column 2, p or b"); cut to fit `size`.
void square_name(char* name, std::size_t size, int column, int row) {
    const buffers::TabletCell& cell = buffers::tablet_grid->at(column, row);
    int used = std::snprintf(name, size, "row %d, column %d, ", row + 1, column + 1);
    const std::size_t letters = strnlen(cell.text, sizeof cell.text);
    for (std::size_t i = 0; i < letters && used >= 0 && static_cast<std::size_t>(used) < size;
         ++i) {
        used += std::snprintf(name + used, size - static_cast<std::size_t>(used),
                              i == 0 ? "%c" : " or %c", cell.text[i]);
    }
}

// The spirit squares of the tablet on the screen, row by row.
void append_squares(std::string& text) {
    const buffers::TabletState& state = *buffers::tablet_state;
    for (int row = 0; row < tablet::kTabletRows; ++row) {
        for (int column = 0; column < tablet::kTabletColumns; ++column) {
            if (!tablet::is_spirit_square(column, row)) continue;
            char name[ui::Place::kNameBytes];
            square_name(name, sizeof name, column, row);
            const tablet::PixelArea area = tablet::square_area(column, row);
            ui::Place place = ui::pixel_place(ui::PlaceKind::square, area.left, area.top,
                                              tablet::kSquareWidth, tablet::kSquareHeight, name);
            place.current = state.selected_column == column && state.selected_row == row;
            append(text, place);
        }
    }
}

// Whether `list`'s name has spellings to choose from, each Senior's of its own.
bool has_spellings(tablet::SpellingList list) {
    const buffers::TabletState& state = *buffers::tablet_state;
    const AlternativesState alternatives = list.name == tablet::SpelledName::senior
                                               ? state.senior_alternatives[list.senior]
                                               : tablet::alternatives_state(list.name);
    return alternatives != AlternativesState::none;
}

// The square's names in the order a screen reader hears them after a square is chosen.
constexpr std::string_view kSquareNameKeys[] = {"spirit",       "kerub",        "archangel",
                                                "ruling-angel", "intelligence", "control-force"};

// The panel's rows whose names have spellings (those marked "*"), which a click opens the list
// of, in the panel's order, and a line "names" with every name of the selected square, as the
// panel shows them.
void append_panel(std::string& text) {
    auto row_place = [&](int row, const char* value) {
        char name[ui::Place::kNameBytes];
        std::snprintf(name, sizeof name, "%s%.*s, spellings", tablet::panel_label(row).c_str(),
                      static_cast<int>(buffers::kNameBytes), value);
        const platform::Pixel corner = platform::cell_corner(row, kPanelColumn);
        append_line(text, "row", false, corner.x, corner.y, kPanelWidth * kCellWidth, kCellHeight,
                    name, sizeof name);
    };
    for (int i = 0; i < tablet::kPanelRowCount; ++i) {
        const tablet::PanelRow& r = tablet::kPanelRows[i];
        if (!r.list.offered) continue;
        for (int k = 0; k < r.rows; ++k) {
            if (has_spellings({r.list.name, k}))
                row_place(tablet::first_row_of(i) + k, tablet::name_of_row(i, k));
        }
    }
    std::string names;
    for (const std::string_view key : kSquareNameKeys) {
        const int i = tablet::panel_row_index(key);
        const char* name = tablet::name_of_row(i);
        std::string value(name, strnlen(name, buffers::kNameBytes));
        while (!value.empty() && value.back() == ' ') value.pop_back();
        if (value.empty()) continue;
        if (!names.empty()) names += ", ";
        names += tablet::panel_label(tablet::first_row_of(i));
        names += value;
    }
    append_line(text, "names", false, 0, 0, 0, 0, names.c_str(), names.size());
}

}  // namespace

std::string screen_places_text() {
    std::string text;
    const auto groups = ui::current_place_groups();
    // A window open over the screen (the analysing window, the dictionary) takes every click
    // but its own dialog's: nothing behind it is a control.
    const bool windowed = !ui::open_windows().empty();
    bool modal = false;
    for (const ui::PlaceGroup* group : groups) {
        modal = modal || group->modal();
        if (windowed && !group->modal()) continue;
        for (const ui::Place& place : group->places()) append(text, place);
    }
    if (!modal && !windowed && buffers::tablet_state != nullptr &&
        buffers::tablet_name != nullptr && tablet::tablet_chosen()) {
        append_squares(text);
        append_panel(text);
    }
    for (const ui::WindowArea& w : ui::open_windows()) {
        append_line(text, "window", false, (w.col1 - 1) * kCellWidth, (w.row1 - 1) * kCellHeight,
                    (w.col2 - w.col1 + 1) * kCellWidth, (w.row2 - w.row1 + 1) * kCellHeight,
                    "window", 6);
    }
    if (const ui::FieldArea field = ui::current_field(); field.text != nullptr) {
        // Its text after "=", so that an empty field is a line too.
        const std::string value = "=" + std::string(field.text, strnlen(field.text, field.width));
        append_line(text, "field", false, (field.col - 1) * kCellWidth,
                    (field.row - 1) * kCellHeight, field.width * kCellWidth, kCellHeight,
                    value.c_str(), value.size());
    }
    return text;
}

}  // namespace shell

// SPDX-License-Identifier: MIT
#include "shell/screen_places.h"

#include <cstdio>
#include <cstring>

#include "buffers/shared_buffers.h"
#include "platform/text_cell.h"
#include "tablet/geometry.h"
#include "tablet/open_tablet.h"
#include "tablet/panel.h"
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

struct SpelledRow {
    int row;
    const AlternativesState* state;
    char* const* name;
};

// The panel's rows whose names have spellings (those marked "*"), which a click opens the list
// of, and a line "names" with every name of the selected square, as the panel shows them.
void append_panel(std::string& text) {
    const buffers::TabletState& state = *buffers::tablet_state;
    const SpelledRow square_rows[] = {
        {tablet::kKerubField.row, &state.kerub_alternatives, &buffers::kerub_name},
        {tablet::kIntelligenceField.row, &state.intelligence_alternatives,
         &buffers::intelligence_name},
        {tablet::kControlForceField.row, &state.control_force_alternatives,
         &buffers::control_force_name},
        {tablet::kSpiritField.row, &state.spirit_alternatives, &buffers::spirit_name},
    };
    auto row_place = [&](int row, const char* value) {
        char name[ui::Place::kNameBytes];
        std::snprintf(name, sizeof name, "%s%.*s, spellings", tablet::panel_label(row).c_str(),
                      static_cast<int>(buffers::kNameBytes), value);
        const platform::Pixel corner = platform::cell_corner(row, kPanelColumn);
        append_line(text, "row", false, corner.x, corner.y, kPanelWidth * kCellWidth, kCellHeight,
                    name, sizeof name);
    };
    for (int k = 0; k < buffers::kSeniorCount; ++k) {
        if (state.senior_alternatives[k] != AlternativesState::none)
            row_place(tablet::kSeniorField.row + k, buffers::senior_name(k));
    }
    for (const SpelledRow& r : square_rows) {
        if (*r.state != AlternativesState::none) row_place(r.row, *r.name);
    }
    // The square's names, for what a screen reader hears after a square is chosen.
    const SpelledRow named[] = {
        {tablet::kSpiritField.row, nullptr, &buffers::spirit_name},
        {tablet::kKerubField.row, nullptr, &buffers::kerub_name},
        {tablet::kArchangelField.row, nullptr, &buffers::archangel_name},
        {tablet::kRulingAngelField.row, nullptr, &buffers::ruling_angel_name},
        {tablet::kIntelligenceField.row, nullptr, &buffers::intelligence_name},
        {tablet::kControlForceField.row, nullptr, &buffers::control_force_name},
    };
    std::string names;
    for (const SpelledRow& r : named) {
        const std::size_t length = strnlen(*r.name, buffers::kNameBytes);
        std::string value(*r.name, length);
        while (!value.empty() && value.back() == ' ') value.pop_back();
        if (value.empty()) continue;
        if (!names.empty()) names += ", ";
        names += tablet::panel_label(r.row);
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

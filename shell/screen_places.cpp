// SPDX-License-Identifier: MIT
#include "shell/screen_places.h"

#include <cstdio>

#include "buffers/shared_buffers.h"
#include "tablet/geometry.h"
#include "tablet/open_tablet.h"
#include "tablet/picture_click.h"
#include "ui/places.h"

namespace shell {

namespace {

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
    }
    return "";
}

void append(std::string& text, const ui::Place& place) {
    char line[128];
    std::snprintf(line, sizeof line, "%s\t%d\t%d\t%d\t%d\t%d\t", kind_name(place.kind),
                  place.current ? 1 : 0, place.x, place.y, place.width, place.height);
    text += line;
    for (const char c : place.name) {
        if (c == '\0') break;
        // A TAB or a line end would split the record.
        text += c == '\t' || c == '\n' ? ' ' : c;
    }
    text += '\n';
}

// The spirit squares of the tablet on the screen, row by row.
void append_squares(std::string& text) {
    const buffers::TabletState& state = *buffers::tablet_state;
    for (int row = 0; row < tablet::kTabletRows; ++row) {
        for (int column = 0; column < tablet::kTabletColumns; ++column) {
            if (!tablet::is_spirit_square(column, row)) continue;
            char name[ui::Place::kNameBytes];
            std::snprintf(name, sizeof name, "row %d, column %d, %c", row + 1, column + 1,
                          buffers::tablet_grid->at(column, row).text[0]);
            ui::Place place = ui::pixel_place(ui::PlaceKind::square,
                                              tablet::kSquaresLeft + tablet::kSquareWidth * column,
                                              tablet::kSquaresTop + tablet::kSquareHeight * row,
                                              tablet::kSquareWidth, tablet::kSquareHeight, name);
            place.current = state.selected_column == column && state.selected_row == row;
            append(text, place);
        }
    }
}

}  // namespace

std::string screen_places_text() {
    std::string text;
    const auto groups = ui::current_place_groups();
    bool modal = false;
    for (const ui::PlaceGroup* group : groups) {
        modal = modal || group->modal();
        for (const ui::Place& place : group->places()) append(text, place);
    }
    if (!modal && buffers::tablet_state != nullptr && buffers::tablet_name != nullptr &&
        tablet::tablet_chosen())
        append_squares(text);
    return text;
}

}  // namespace shell

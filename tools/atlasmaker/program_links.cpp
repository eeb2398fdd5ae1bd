// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/program_links.h"

#include "shell/screen_link.h"

namespace atlasmaker {

namespace {

using tablet::NameRole;

// The first spirit row of a sub-quadrant: under its kerub row and its cross-bar row.
int first_spirit_row(const tablet::SubQuadrantLines& lines) { return lines.cross_bar_row + 1; }

}  // namespace

// Picks one square by the name's role and turns it into a link. Squares count from 0 here and from
// 1 in the link, and a column of -1 means that no square was picked.
std::string program_fragment(const tablet::TabletInfo& tablet, const tablet::ListedName& name) {
    shell::ScreenLink link;
    link.tablet_key = tablet.key;
    tablet::Square square{-1, -1};
    switch (name.role) {
        case NameRole::spirit:
        case NameRole::ruling_angel:
            square = name.squares[0];
            break;
        case NameRole::kerub:
        case NameRole::archangel:
            // The column stays that of the name's first square and only the row moves: with the
            // cross-bar in row 1, the spirit row is 2 and the link's square_row 3.
            square = {name.squares[0].column,
                      static_cast<std::int8_t>(first_spirit_row(tablet::lines_of(name.quadrant)))};
            break;
        case NameRole::intelligence:
        case NameRole::control_force: {
            const tablet::SubQuadrantLines& lines = tablet::lines_of(name.quadrant);
            square = {static_cast<std::int8_t>(lines.spirit_columns[0]),
                      static_cast<std::int8_t>(first_spirit_row(lines))};
            break;
        }
        // These leave the square at -1, so the link carries the tablet's key and no square is set.
        case NameRole::tablet_spirit:
        case NameRole::god:
        case NameRole::king:
        case NameRole::senior:
            break;
    }
    if (square.column >= 0) {
        link.square_row = square.row + 1;
        link.square_column = square.column + 1;
    }
    return shell::named_fragment(link);
}

}  // namespace atlasmaker

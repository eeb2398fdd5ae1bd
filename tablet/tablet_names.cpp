// SPDX-License-Identifier: MIT
#include "tablet/tablet_names.h"

#include <cassert>
#include <cstring>

namespace tablet {

namespace {

// Only the squares and their number change; the role, quadrant and index already set in `to` stay.
// `from.count` must not exceed kMaxListedSquares (8), the room `to` has.
void copy_squares(const NameSquares& from, ListedName& to) {
    to.count = from.count;
    for (int i = 0; i < from.count; ++i) to.squares[i] = from.squares[i];
}

ListedName tablet_wide_name(int i) {
    ListedName name;
    if (i == 0) return name;  // the tablet spirit name: no square
    if (i <= 3) {
        // The Name of God reads the cross row left to right, its parts one after the other.
        name.role = NameRole::god;
        name.index = i - 1;
        // A part starts where the parts before it end, so the column is the sum of their lengths:
        // after a first part of three letters the second starts at column 3.
        int column = 0;
        for (int part = 0; part < name.index; ++part) column += kGodPartLetters[part];
        name.count = kGodPartLetters[name.index];
        for (int k = 0; k < name.count; ++k) {
            name.squares[k] = {static_cast<std::int8_t>(column + k), kCrossRow};
        }
        return name;
    }
    if (i == 4) {
        name.role = NameRole::king;
        name.count = kKingLetters;
        for (int k = 0; k < kKingLetters; ++k) name.squares[k] = kKingSquares[k];
        return name;
    }
    name.role = NameRole::senior;
    name.index = i - 5;
    copy_squares(squares_of(SpelledName::senior, 0, 0, name.index), name);
    return name;
}

// `j` runs from 0 to 41. From 2 on, names come in pairs, a Kerub or Spirit and then its angel, so
// half the offset gives the index and its parity tells the two apart.
ListedName subquadrant_name(SubQuadrant quadrant, int j) {
    ListedName name;
    name.quadrant = quadrant;
    const SubQuadrantLines& lines = lines_of(quadrant);
    // Every square name is read around a spirit square; the first spirit row's give the
    // intelligence, the control force and the Kerub of each starting column.
    const int first_spirit_row = lines.cross_bar_row + 1;
    if (j < 2) {
        name.role = j == 0 ? NameRole::intelligence : NameRole::control_force;
        const SpelledName spelled = j == 0 ? SpelledName::intelligence : SpelledName::control_force;
        copy_squares(squares_of(spelled, lines.spirit_columns[0], first_spirit_row), name);
        return name;
    }
    if (j < 10) {
        name.index = (j - 2) / 2;
        name.role = (j - 2) % 2 == 0 ? NameRole::kerub : NameRole::archangel;
        // The Archangel gets its Kerub's squares as they are; its extra first letter is added only
        // when read_listed_letters reads the name.
        copy_squares(
            squares_of(SpelledName::kerub, lines.spirit_columns[name.index], first_spirit_row),
            name);
        return name;
    }
    // For j = 23 the offset is 13: index 6, and odd, so a Ruling Angel. It reads around the third
    // spirit column (6 % 4 = 2) in the second spirit row (6 / 4 = 1).
    name.index = (j - 10) / 2;
    name.role = (j - 10) % 2 == 0 ? NameRole::spirit : NameRole::ruling_angel;
    copy_squares(squares_of(SpelledName::spirit, lines.spirit_columns[name.index % 4],
                            first_spirit_row + name.index / 4),
                 name);
    return name;
}

}  // namespace

ListedName listed_name(int i) {
    assert(i >= 0 && i < kTabletNameCount);
    if (i < kTabletWideNames) return tablet_wide_name(i);
    // Entry 60 is 49 past the tablet-wide names: 49 / 42 = 1 picks WATER and 49 % 42 = 7 its third
    // Archangel.
    const int q = (i - kTabletWideNames) / kSubQuadrantNames;
    return subquadrant_name(kSubQuadrantOrder[q], (i - kTabletWideNames) % kSubQuadrantNames);
}

bool spelled_squares(const ListedName& name, NameSquares& out) {
    switch (name.role) {
        case NameRole::senior:
        case NameRole::intelligence:
        case NameRole::control_force:
        case NameRole::kerub:
        case NameRole::spirit:
            out.count = name.count;
            for (int k = 0; k < name.count; ++k) out.squares[k] = name.squares[k];
            return true;
        // The angels end here although they carry squares, since their prefix stands on none of
        // them. `out` is left as it was.
        default:
            return false;
    }
}

char angel_prefix(const TabletInfo& tablet, const ListedName& name) {
    if (name.role == NameRole::archangel) return tablet.spirit_name[0];
    if (name.role == NameRole::ruling_angel) {
        return tablet.spirit_name[ruling_angel_letter_index(element_name(name.quadrant)[0])];
    }
    return '\0';
}

void read_listed_letters(const TabletInfo& tablet, const buffers::TabletGrid& grid,
                         const ListedName& name, char* out) {
    if (name.role == NameRole::tablet_spirit) {
        // strncpy writes no terminator when the name fills all eight places, so the ninth byte is
        // set by hand.
        std::strncpy(out, tablet.spirit_name, kMaxListedLetters);
        out[kMaxListedLetters] = '\0';
        return;
    }
    const char prefix = angel_prefix(tablet, name);
    if (prefix != '\0') *out++ = prefix;
    for (int k = 0; k < name.count; ++k) {
        *out++ = grid.at(name.squares[k].column, name.squares[k].row).text[0];
    }
    *out = '\0';
}

const char* element_name(SubQuadrant quadrant) {
    // The four elements name the tablets and, in the same order, each tablet's sub-quadrants.
    assert(quadrant != SubQuadrant::none);
    // This holds only while the sub-quadrants' enumerators count up from 1 in the order of
    // kTablets.
    return kTablets[static_cast<int>(quadrant) - 1].name;
}

}  // namespace tablet

// SPDX-License-Identifier: MIT
#include "tablet/geometry.h"

#include <cassert>

namespace tablet {

namespace {

// Places a square in one of the four sub-quadrants and tells whether it is a spirit square, using
// a small table of lines. is_spirit_square asks subquadrant_at first and then compares the square
// with the entry from lines_of. Entries must stay in the order of the SubQuadrant values, because
// lines_of indexes the table by the value minus one. Squares count from 0, and their range is left
// to the caller.
constexpr SubQuadrantLines kLines[] = {
    {"AIR   ", 0, 2, 0, 1, {0, 1, 3, 4}},
    {"WATER ", 7, 9, 0, 1, {7, 8, 10, 11}},
    {"FIRE  ", 7, 9, 7, 8, {7, 8, 10, 11}},
    {"EARTH ", 0, 2, 7, 8, {0, 1, 3, 4}},
};

bool on_great_cross(int column, int row) {
    return row == kCrossRow || column == kCrossLeftColumn || column == kCrossRightColumn;
}

}  // namespace

const TabletInfo* tablet_of_key(int key) {
    for (const TabletInfo& info : kTablets) {
        if (info.key == key) return &info;
    }
    return nullptr;
}

const char* tablet_spirit_name(char first_letter) {
    for (const TabletInfo& info : kTablets) {
        if (info.name[0] == first_letter) return info.spirit_name;
    }
    return nullptr;
}

int ruling_angel_letter_index(char first_letter) {
    // Positions count from 0 in the tablet spirit name, and earth comes before fire here, unlike
    // in the tablet keys: 'E' gives 3, the T of NANTA.
    switch (first_letter) {
        case 'A':
            return 1;
        case 'W':
            return 2;
        case 'E':
            return 3;
        case 'F':
            return 4;
        default:
            return -1;
    }
}

const SubQuadrantLines& lines_of(SubQuadrant quadrant) {
    assert(quadrant != SubQuadrant::none);
    return kLines[static_cast<int>(quadrant) - 1];
}

SubQuadrant subquadrant_at(int column, int row) {
    if (on_great_cross(column, row)) return SubQuadrant::none;
    const bool left = column < kCrossLeftColumn;
    if (row < kCrossRow) return left ? SubQuadrant::air : SubQuadrant::water;
    return left ? SubQuadrant::earth : SubQuadrant::fire;
}

bool is_spirit_square(int column, int row) {
    const SubQuadrant quadrant = subquadrant_at(column, row);
    if (quadrant == SubQuadrant::none) return false;
    const SubQuadrantLines& lines = lines_of(quadrant);
    // Four columns by four rows remain; for water these are columns 7, 8, 10 and 11 in rows 2 to
    // 5.
    return column != lines.cross_column && row != lines.kerub_row && row != lines.cross_bar_row;
}

}  // namespace tablet

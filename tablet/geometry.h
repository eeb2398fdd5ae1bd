// SPDX-License-Identifier: MIT
// The shape of an elemental tablet: the four tablets and their spirit names, the great cross and
// the four sub-quadrants, and the squares each traditional name is read from. Constant data and
// small pure functions over it; the picture click, the name derivation, the spellings and the
// picture maker all take their squares from here.
#pragma once

#include <cstdint>

#include "buffers/tablet_state.h"

namespace tablet {

using buffers::kTabletColumns;
using buffers::kTabletRows;
using buffers::SubQuadrant;

// The row of the cross's horizontal bar and the two columns of its vertical bar.
constexpr int kCrossRow = 6;
constexpr int kCrossLeftColumn = 5;
constexpr int kCrossRightColumn = 6;

// The Name of God reads the cross row from left to right in three parts of 3, 4 and 5 letters.
constexpr int kGodPartLetters[3] = {3, 4, 5};

struct Square {
    std::int8_t column;
    std::int8_t row;
};

struct TabletInfo {
    int key;                   // the tablet's section marker in the tablet file, 1-4
    const char* name;          // "AIR" ...
    const char* picture_file;  // "air.pic" ...
    const char* spirit_name;   // the tablet spirit name: "EXARP" ...
};

constexpr TabletInfo kTablets[] = {
    {1, "AIR", "air.pic", "EXARP"},
    {2, "WATER", "water.pic", "HCOMA"},
    {3, "FIRE", "fire.pic", "BITOM"},
    {4, "EARTH", "earth.pic", "NANTA"},
};

// The tablet of `key` (1-4), or null for any other key.
const TabletInfo* tablet_of_key(int key);

// The tablet spirit name picked by the first letter of a tablet name ("A" EXARP, "W" HCOMA,
// "F" BITOM, "E" NANTA); null for any other letter.
const char* tablet_spirit_name(char first_letter);

// The letter of the tablet spirit name that begins the Ruling Angel, by the first letter of the
// sub-quadrant name ("A" 1, "W" 2, "E" 3, "F" 4); -1 for any other letter.
int ruling_angel_letter_index(char first_letter);

// One sub-quadrant's lines, 5 columns by 6 rows.
struct SubQuadrantLines {
    const char* name;       // as the panel shows it, padded to six characters: "AIR   " ...
    int left_column;        // its first column, 0 or 7
    int cross_column;       // the column of its own small cross, 2 or 9
    int kerub_row;          // its first row, 0 or 7
    int cross_bar_row;      // its second row, 1 or 8
    int spirit_columns[4];  // the columns of its spirit squares, in cyclic order
};

// The lines of `quadrant`; must not be none.
const SubQuadrantLines& lines_of(SubQuadrant quadrant);

// The sub-quadrant holding square (column, row); none for a square of the great cross.
SubQuadrant subquadrant_at(int column, int row);

// Whether (column, row) is one of the sixteen spirit squares of its sub-quadrant: outside the
// great cross, off the sub-quadrant's cross column, kerub row and cross-bar row.
bool is_spirit_square(int column, int row);

// The squares of the names that depend on the tablet alone, in reading order.
constexpr int kKingLetters = 8;
constexpr Square kKingSquares[kKingLetters] = {{4, 6}, {5, 5}, {6, 5}, {7, 6},
                                               {6, 7}, {5, 7}, {5, 6}, {6, 6}};
constexpr int kSeniorLetters = 7;
// Senior 1 (Mars) to Senior 6 (Saturn): each starts at the cross's centre and runs outwards.
constexpr Square kSeniorSquares[buffers::kSeniorCount][kSeniorLetters] = {
    {{6, 6}, {5, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}, {0, 6}},
    {{5, 6}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}},
    {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}, {6, 0}},
    {{5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}},
    {{5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}, {5, 11}, {5, 12}},
    {{6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}, {6, 11}, {6, 12}},
};

}  // namespace tablet

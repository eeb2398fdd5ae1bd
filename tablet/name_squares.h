// SPDX-License-Identifier: MIT
// The squares of the names that can have several spellings (the six Seniors, and the four names
// read around the selected spirit square), in reading order, and the letters read from them.
// Pure functions over the grid: the picture click derives the square names with them, the
// spellings list enumerates their readings, and the dictionary maker reads the same names.
#pragma once

#include "buffers/tablet_state.h"
#include "tablet/geometry.h"

namespace tablet {

enum class SpelledName : std::uint8_t { senior, kerub, intelligence, control_force, spirit };

constexpr int kMaxNameLetters = 7;

struct NameSquares {
    int count = 0;
    Square squares[kMaxNameLetters] = {};
};

// The squares of `name`. The four square names are read around the spirit square (column, row),
// which must be a spirit square:
//   Spirit: its row, four spirit columns in cyclic order from its column;
//   Kerub: the kerub row of its sub-quadrant, the same columns in the same order;
//   intelligence: its sub-quadrant's cross column, the six rows top to bottom;
//   control force: its sub-quadrant's cross-bar row, the five columns left to right.
// A Senior's are those of Senior `senior` (0-5); the square is not consulted.
NameSquares squares_of(SpelledName name, int column, int row, int senior = 0);

// The principal letter of each square in turn, terminated, into `out` (room for
// kMaxNameLetters + 1 bytes).
void read_principal_letters(const buffers::TabletGrid& grid, const NameSquares& squares, char* out);

// The Name of God: the principal letters of the cross row in its three parts (kGodPartLetters),
// a blank between each part, terminated, into `out` (room for kGodNameBytes).
constexpr int kGodNameBytes = 15;
void read_god_name(const buffers::TabletGrid& grid, char* out);

// The King: the principal letters of its eight squares around the centre of the cross,
// terminated, into `out` (room for kKingLetters + 1 bytes).
void read_king_name(const buffers::TabletGrid& grid, char* out);

// Whether any of the squares holds more than one reading.
bool has_alternatives(const buffers::TabletGrid& grid, const NameSquares& squares);

}  // namespace tablet

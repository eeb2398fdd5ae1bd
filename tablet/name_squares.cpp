// SPDX-License-Identifier: MIT
#include "tablet/name_squares.h"

#include <cassert>

namespace tablet {

namespace {

// Turns a name into the grid squares it is read from, and reads letters or further readings out of
// such squares. squares_of fills a NameSquares, which read_principal_letters and has_alternatives
// walk up to its count, so both see the same squares in the same order. The Name of God and the
// King lie on fixed squares and are read without that step. Nothing is kept between calls.
Square at(int column, int row) {
    return {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
}

// The four spirit columns of `lines` from `column` on, wrapping round.
void cyclic_columns(const SubQuadrantLines& lines, int column, int row, NameSquares& out) {
    // The search stops at 3 without comparing, so start is a valid index whatever the column. In
    // the air sub-quadrant column 3 gives start 2 and the order 3, 4, 0, 1.
    int start = 0;
    while (start < 3 && lines.spirit_columns[start] != column) ++start;
    out.count = 4;
    for (int i = 0; i < 4; ++i) out.squares[i] = at(lines.spirit_columns[(start + i) % 4], row);
}

}  // namespace

NameSquares squares_of(SpelledName name, int column, int row, int senior) {
    NameSquares out;
    // Answered before the assertion below, since callers pass 0, 0 for a Senior and that is not a
    // spirit square.
    if (name == SpelledName::senior) {
        assert(senior >= 0 && senior < buffers::kSeniorCount);
        out.count = kSeniorLetters;
        for (int i = 0; i < kSeniorLetters; ++i) out.squares[i] = kSeniorSquares[senior][i];
        return out;
    }
    assert(is_spirit_square(column, row));
    const SubQuadrantLines& lines = lines_of(subquadrant_at(column, row));
    switch (name) {
        case SpelledName::spirit:
            cyclic_columns(lines, column, row, out);
            break;
        case SpelledName::kerub:
            // Only the row changes: from column 1, row 3 the Kerub is read in row 0 at columns 1,
            // 3, 4, 0.
            cyclic_columns(lines, column, lines.kerub_row, out);
            break;
        case SpelledName::intelligence:
            out.count = 6;
            for (int i = 0; i < 6; ++i)
                out.squares[i] = at(lines.cross_column, lines.kerub_row + i);
            break;
        case SpelledName::control_force:
            out.count = 5;
            for (int i = 0; i < 5; ++i)
                out.squares[i] = at(lines.left_column + i, lines.cross_bar_row);
            break;
        case SpelledName::senior:
            break;
    }
    return out;
}

void read_principal_letters(const buffers::TabletGrid& grid, const NameSquares& squares,
                            char* out) {
    for (int i = 0; i < squares.count; ++i) {
        // An empty cell puts a zero byte here, which ends the name early for a reader of C
        // strings.
        out[i] = grid.at(squares.squares[i].column, squares.squares[i].row).text[0];
    }
    out[squares.count] = '\0';
}

void read_god_name(const buffers::TabletGrid& grid, char* out) {
    int column = 0;
    for (int letters : kGodPartLetters) {
        // Column is 0 only before the first part, so blanks go before the second and third: 3 + 1
        // + 4 + 1 + 5 letters and blanks, plus the terminator, make kGodNameBytes.
        if (column > 0) *out++ = ' ';
        for (int k = 0; k < letters; ++k) *out++ = grid.at(column++, kCrossRow).text[0];
    }
    *out = '\0';
}

void read_king_name(const buffers::TabletGrid& grid, char* out) {
    for (int i = 0; i < kKingLetters; ++i) {
        out[i] = grid.at(kKingSquares[i].column, kKingSquares[i].row).text[0];
    }
    out[kKingLetters] = '\0';
}

bool has_alternatives(const buffers::TabletGrid& grid, const NameSquares& squares) {
    for (int i = 0; i < squares.count; ++i) {
        const char* text = grid.at(squares.squares[i].column, squares.squares[i].row).text;
        // The first byte is tested too, so that an empty cell is not judged by what follows its
        // terminator.
        if (text[0] != '\0' && text[1] != '\0') return true;
    }
    return false;
}

}  // namespace tablet

// SPDX-License-Identifier: MIT
#include "tablet/spellings.h"

#include <algorithm>
#include <cstring>

namespace tablet {

int enumerate_spellings(const buffers::TabletGrid& grid, const NameSquares& squares,
                        buffers::AlternativesTable& table) {
    std::memset(&table, 0, sizeof table);
    const char* texts[kMaxNameLetters];
    int readings[kMaxNameLetters];
    int wheel[kMaxNameLetters] = {};
    for (int i = 0; i < squares.count; ++i) {
        texts[i] = grid.at(squares.squares[i].column, squares.squares[i].row).text;
        // An empty square (no tablet loaded) still reads once, as nothing.
        readings[i] = std::max<int>(1, static_cast<int>(std::strlen(texts[i])));
    }
    int stored = 0;
    while (stored < buffers::kAlternativesEntries) {
        char* entry = table.entries[stored++];
        for (int i = 0; i < squares.count; ++i) entry[i] = texts[i][wheel[i]];
        entry[squares.count] = '\0';
        int i = 0;
        while (i < squares.count && wheel[i] == readings[i] - 1) wheel[i++] = 0;
        if (i == squares.count) break;  // every wheel was at its last reading
        ++wheel[i];
    }
    return stored;
}

}  // namespace tablet

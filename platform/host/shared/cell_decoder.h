// SPDX-License-Identifier: MIT
// Reads the displayed page back as text cells: for each 8x14 cell, the character and attribute
// whose glyph, drawn opaque, gives exactly its pixels, with the hot-key underline and the text
// cursor bar recognised. The headless driver's screen files and the tests are built on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ega_adapter.h"

namespace platform {

struct DecodedCell {
    bool text = false;        // false: not a glyph in two colours (picture pixels, for instance)
    std::uint8_t code = ' ';  // code page 437
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
    char mark = '.';  // '_' hot-key underline, '#' text cursor bar, '.' neither
    // The program drew a glyph here that nothing has covered since (GlyphCells); the pixels alone
    // cannot tell such a glyph from picture pixels that happen to look like one.
    bool drawn = false;
};

// Where a cell matches several glyphs (a glyph and its inverse), printable ASCII is preferred,
// then the lower code, so the result is always the same for the same pixels. `drawn` comes from
// the adapter's GlyphCells; the rest from the pixels alone.
DecodedCell decode_cell(const EgaAdapter& ega, int row, int col);

class DecodedScreen {
public:
    static constexpr int kRows = 25;
    static constexpr int kCols = 80;

    explicit DecodedScreen(const EgaAdapter& ega);

    const DecodedCell& cell(int row, int col) const {
        return cells_[(row - 1) * kCols + (col - 1)];
    }
    // Row `row` as UTF-8, 80 characters; a cell that is not text reads ╳.
    std::string text(int row) const;
    // `length` characters of row `row` from column `col`, as UTF-8.
    std::string text(int row, int col, int length) const;
    // "CF" for background 12, foreground 15; ".." for a cell that is not text.
    std::string attributes(int row) const;
    std::string marks(int row) const;
    // The three sections of the screen file, separated by lines "--".
    std::string file_contents() const;

private:
    std::array<DecodedCell, kRows * kCols> cells_;
};

}  // namespace platform

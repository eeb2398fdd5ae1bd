// SPDX-License-Identifier: MIT
// Text drawn as 8x14 cells over the 640x350 graphics screen, straight into the display planes
// through the EGA's registers. Rows 1-25 and columns 1-80; every cell drawn is opaque: glyph
// pixels in the foreground colour, all others in the background colour.
#pragma once

#include <cstdint>

#include "ui/text_attr.h"

namespace ui {

void put_char(int row, int col, TextAttr attr, std::uint8_t character);

// Draws the bytes of `text` from (row, col) rightwards up to its NUL. Nothing is clipped: a text
// that runs past column 80 continues on the following scanlines of the row, so callers keep their
// texts inside the line.
void put_text(int row, int col, TextAttr attr, const char* text);

// Draws `text` starting at column col - length / 2, so the character at index length / 2 lands on
// column col.
void put_text_centred(int row, int col, TextAttr attr, const char* text);

// put_text, then the hot-key underline under the character at `index`.
void put_hotkey_text(int row, int col, int index, TextAttr attr, const char* text);

// Scanline 12 of the cell in the foreground colour; nothing else in the cell changes.
void underline_cell(int row, int col, TextAttr attr);

// Fills the rectangle (both ends included) with the colour index in the low byte of `colour`.
// Callers pass an attribute shifted right by 8, i.e. its background.
void fill_block(int row1, int col1, int row2, int col2, std::uint16_t colour);

// Draws `character` in every cell of the rectangle.
void fill_block_char(int row1, int col1, int row2, int col2, TextAttr attr, std::uint8_t character);

}  // namespace ui

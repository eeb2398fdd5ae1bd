// SPDX-License-Identifier: MIT
// The toolkit's own text cursor (the graphics mode has none) and the text position it stands on,
// which is the video BIOS's cursor position of page 0. The bar is 8 pixels wide on scanlines 12
// and 13 of the cell at the text position; it is drawn while the nesting depth is 0.
#pragma once

#include <cstdint>

namespace ui {

void text_cursor_show();
void text_cursor_hide();
// Brackets around waiting for a key in an entry field: the bar is drawn however deeply it was
// hidden, and the depth is given back afterwards.
void text_cursor_begin_input();
void text_cursor_end_input();
void text_cursor_colour(std::uint8_t colour_index);

// 1-based text position.
void set_text_pos(int row, int col);
void get_text_pos(int& row, int& col);

// The cursor's state as the program starts: depth 0 with nothing drawn, saved depth -1,
// colour 0. The start-up of each host leaves it so; tests use it between cases.
void text_cursor_reset();
std::int16_t text_cursor_depth();

}  // namespace ui

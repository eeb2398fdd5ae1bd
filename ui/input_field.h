// SPDX-License-Identifier: MIT
// A one-line entry field of fixed width: the user types into a caller's buffer, characters are
// only added or removed at the end, and the key that ends the entry goes back to the caller. The
// word-analysis window and the dictionary searches use it.
#pragma once

#include <span>

#include "ui/key_codes.h"
#include "ui/text_attr.h"

namespace ui {

// Runs the field on row `row`, columns col to col + width - 1 (width 1 to 80), drawn in `attr`,
// whose foreground also colours the text cursor. `buffer` holds the initial text, NUL-terminated,
// and at least width + 1 bytes; a longer text is cut to width characters. Backspace removes the
// last character, Home empties the field, codes 32 to 127 are appended while there is room; any
// other key ends the entry and its code is returned, the buffer holding the text as edited. The
// field stays drawn.
KeyCode input_field(int row, int col, int width, TextAttr attr, std::span<char> buffer);

}  // namespace ui

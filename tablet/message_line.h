// SPDX-License-Identifier: MIT
// The message line: row 24, texts centred on column 40. The panel's requests write their answers
// there, and so do the refusals of the tablet file and the pictures that cannot be shown.
#pragma once

#include "tablet/message_width.h"
#include "ui/text_attr.h"

namespace tablet {

constexpr int kMessageRow = 24;
constexpr int kMessageColumn = 40;

// Writes kMessageWidth blanks centred on column 40 of row 24 in `attr`.
void clear_message_line(ui::TextAttr attr);

// Clears the line, then writes `text` centred on it in attribute 7; a text longer than the line
// is cut to kMessageWidth characters, so nothing of it outlives the next clearing.
void write_message(const char* text);

}  // namespace tablet

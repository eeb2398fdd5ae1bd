// SPDX-License-Identifier: MIT
#include "tablet/message_line.h"

#include <cstring>

#include "ui/text_cells.h"

namespace tablet {

// Paints the message line at a fixed width, blanks first, so a short text leaves nothing of a
// longer one.
void clear_message_line(ui::TextAttr attr) {
    char blanks[kMessageWidth + 1];
    std::memset(blanks, ' ', kMessageWidth);
    blanks[kMessageWidth] = '\0';
    ui::put_text_centred(kMessageRow, kMessageColumn, attr, blanks);
}

void write_message(const char* text) {
    clear_message_line(0x0007);
    char line[kMessageWidth + 1] = {};
    // strncpy adds no terminator when the text fills the width; the zeroed last byte supplies it.
    std::strncpy(line, text, kMessageWidth);
    ui::put_text_centred(kMessageRow, kMessageColumn, 0x0007, line);
}

}  // namespace tablet

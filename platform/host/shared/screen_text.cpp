// SPDX-License-Identifier: MIT
#include "platform/host/shared/screen_text.h"

#include "platform/glyph_table.h"

namespace platform {

std::string screen_text(const DecodedScreen& screen) {
    std::string out;
    for (int row = 1; row <= DecodedScreen::kRows; ++row) {
        std::string line;
        std::size_t kept = 0;  // length of the line up to its last character that is not a blank
        for (int col = 1; col <= DecodedScreen::kCols; ++col) {
            const DecodedCell& cell = screen.cell(row, col);
            const std::uint8_t code = cell.text && cell.drawn ? cell.code : ' ';
            line += cp437_utf8(code);
            // Code 0 and the blank look alike, and so do they on the clipboard.
            if (code != ' ' && code != 0) kept = line.size();
        }
        line.resize(kept);
        if (row > 1) out += '\n';
        out += line;
    }
    return out;
}

}  // namespace platform

// SPDX-License-Identifier: MIT
#include "platform/video_bios.h"

#include <cstdio>
#include <cstdlib>

#include "platform/glyph_table.h"

namespace platform {

// Keeps the mode and cursor position, and passes palette and border settings straight to the
// adapter. Only set_mode tells the host about a mode; reset changes just the fields here.
void VideoBios::reset() {
    mode_ = kModeText80x25;
    cursor_row_ = cursor_col_ = 0;
}

void VideoBios::set_mode(std::uint8_t mode) {
    // Checked before anything changes, so an unsupported mode stops the program with the old state
    // intact.
    if (mode != kModeText80x25 && mode != kModeEga640x350) {
        std::fprintf(stderr, "video BIOS: mode %#x is not emulated\n", mode);
        std::abort();
    }
    mode_ = mode;
    cursor_row_ = cursor_col_ = 0;
    if (mode == kModeEga640x350) ega_.reset();
    // Told last, so the host finds the new mode in place and, for mode 10h, the adapter already
    // reset.
    host_.video_mode_changed(mode);
}

void VideoBios::set_cursor(std::uint8_t row, std::uint8_t col) {
    cursor_row_ = row;
    cursor_col_ = col;
}

void VideoBios::set_all_palette(const std::uint8_t table[17]) {
    for (int i = 0; i < 16; ++i) ega_.set_palette_register(i, table[i]);
    ega_.set_border(table[16]);
}

void VideoBios::set_border(std::uint8_t colour) { ega_.set_border(colour); }

const std::uint8_t* VideoBios::graphics_character_table() const { return graphics_glyphs(); }

}  // namespace platform

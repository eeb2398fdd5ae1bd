// SPDX-License-Identifier: MIT
#include "ui/text_cursor.h"

#include "platform/pc.h"
#include "ui/cell_address.h"
#include "ui/mouse.h"
#include "ui/write_state.h"

namespace ui {

namespace {

// Draws a two-scanline bar over the screen and puts back the pixels beneath, steered by one
// nesting count in g_cursor. Depth 0 means drawn and a negative depth hidden: from 0, two hides
// give -2, and the second show after them draws again. The bar's address is worked out afresh from
// the BIOS position, so position and colour changes sit between a hide and a show.
struct CursorState {
    std::int16_t depth = 0;
    std::int16_t saved_depth = -1;
    std::uint8_t colour = 0;
    std::uint8_t saved[8] = {};  // scanline 12 then 13, planes 3, 2, 1, 0 each
};

CursorState g_cursor;

std::uint16_t bar_offset(int scanline) {
    const auto& bios = platform::pc().video_bios();
    return detail::cell_offset(bios.cursor_row() + 1, bios.cursor_col() + 1, scanline);
}

void draw_bar() {
    auto& ega = platform::pc().ega();
    // The pointer goes first, or its pixels could be saved as background.
    Mouse::hide();
    int i = 0;
    for (int scanline = 12; scanline <= 13; ++scanline) {
        for (int plane = 3; plane >= 0; --plane) {
            ega.write_graphics(platform::EgaAdapter::kGcReadMapSelect,
                               static_cast<std::uint8_t>(plane));
            g_cursor.saved[i++] = ega.read(bar_offset(scanline));
        }
    }
    ega.write_graphics(platform::EgaAdapter::kGcReadMapSelect, 0);
    // Clearing all planes first removes old bits the colour's mask would not reach: colour 5 then
    // sets planes 0 and 2 and leaves 1 and 3 at zero.
    detail::enable_planes(ega, 0x0F);
    for (int scanline = 12; scanline <= 13; ++scanline) ega.write(bar_offset(scanline), 0x00);
    detail::enable_planes(ega, g_cursor.colour);
    for (int scanline = 12; scanline <= 13; ++scanline) ega.write(bar_offset(scanline), 0xFF);
    detail::enable_planes(ega, 0x0F);
    Mouse::show();
}

void erase_bar() {
    auto& ega = platform::pc().ega();
    Mouse::hide();
    int i = 0;
    for (int scanline = 12; scanline <= 13; ++scanline) {
        for (int plane = 3; plane >= 0; --plane) {
            detail::enable_planes(ega, static_cast<std::uint8_t>(1u << plane));
            ega.write(bar_offset(scanline), g_cursor.saved[i++]);
        }
    }
    detail::enable_planes(ega, 0x0F);
    Mouse::show();
}

}  // namespace

void text_cursor_show() {
    // Surplus shows stop here, so they do not lift the depth above 0.
    if (g_cursor.depth == 0) return;
    ++g_cursor.depth;
    if (g_cursor.depth == 0) draw_bar();
}

void text_cursor_hide() {
    if (g_cursor.depth == 0) erase_bar();
    --g_cursor.depth;
}

void text_cursor_begin_input() {
    g_cursor.saved_depth = g_cursor.depth;
    g_cursor.depth = -1;
    text_cursor_show();
}

void text_cursor_end_input() {
    // Depth 0 makes the hide erase the bar; the -1 it leaves is then replaced by the saved depth.
    g_cursor.depth = 0;
    text_cursor_hide();
    g_cursor.depth = g_cursor.saved_depth;
}

void text_cursor_colour(std::uint8_t colour_index) {
    text_cursor_hide();
    g_cursor.colour = colour_index & 0x0F;
    text_cursor_show();
}

void set_text_pos(int row, int col) {
    // Must run before the BIOS position moves, because erase_bar finds the old bar through it.
    text_cursor_hide();
    platform::pc().video_bios().set_cursor(static_cast<std::uint8_t>(row - 1),
                                           static_cast<std::uint8_t>(col - 1));
    text_cursor_show();
}

void get_text_pos(int& row, int& col) {
    const auto& bios = platform::pc().video_bios();
    row = bios.cursor_row() + 1;
    col = bios.cursor_col() + 1;
}

void text_cursor_reset() { g_cursor = CursorState{}; }

std::int16_t text_cursor_depth() { return g_cursor.depth; }

}  // namespace ui

// SPDX-License-Identifier: MIT
// Pixel-precise drawing on page 0 of the emulated EGA for the picture maker: filled rectangles,
// frames and scaled glyphs of the video BIOS's character table, written through the card's
// set/reset path and bit mask. Everything is clipped to the 640x350 page.
#pragma once

#include <cstdint>

namespace picmaker {

// Both corners included.
void fill_rect(int x1, int y1, int x2, int y2, std::uint8_t colour);
// A one-pixel outline on the rectangle's border.
void frame_rect(int x1, int y1, int x2, int y2, std::uint8_t colour);
void put_pixel(int x, int y, std::uint8_t colour);
// A filled triangle with its apex at (apex_x, apex_y) and a horizontal base on line base_y from
// apex_x - half_base to apex_x + half_base; the apex may lie above or below the base.
void fill_triangle(int apex_x, int apex_y, int base_y, int half_base, std::uint8_t colour);

// The glyph of `code` with its top-left corner at (x, y), each glyph pixel a scale x scale
// block; only the glyph's own pixels are drawn.
void draw_glyph(int x, int y, std::uint8_t code, std::uint8_t colour, int scale = 1);
// The glyphs of `text`, 8 x scale pixels apart.
void draw_text(int x, int y, const char* text, std::uint8_t colour, int scale = 1);
int text_width(const char* text, int scale = 1);

}  // namespace picmaker

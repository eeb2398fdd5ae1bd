// SPDX-License-Identifier: MIT
// Each span of a scanline is painted byte by byte: set/reset supplies the colour to all four
// planes at once, the bit mask keeps the pixels outside the span, and a read first loads the
// latches so the masked pixels are written back unchanged.
#include "tools/picmaker/ega_painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/glyph_table.h"
#include "platform/pc.h"

namespace picmaker {

namespace {

using platform::EgaAdapter;

// Expects x1 <= x2, both already clipped to the page, and the set/reset registers loaded by
// fill_rect. It leaves the bit mask at the last byte's value, which fill_rect puts back.
void paint_span(EgaAdapter& ega, int y, int x1, int x2) {
    for (int byte = x1 / 8; byte <= x2 / 8; ++byte) {
        const int first = std::max(x1, byte * 8) - byte * 8;
        const int last = std::min(x2, byte * 8 + 7) - byte * 8;
        // The right shift drops the pixels left of the span and the left shift those to its right;
        // bit 7 is the leftmost pixel. For x1 = 3, x2 = 12, byte 0 gets 0x1F (pixels 3-7) and byte
        // 1 gets 0xF8 (pixels 8-12).
        const auto mask = static_cast<std::uint8_t>((0xFF >> first) & (0xFF << (7 - last)));
        const auto offset = static_cast<std::uint16_t>(y * EgaAdapter::kBytesPerLine + byte);
        ega.write_graphics(EgaAdapter::kGcBitMask, mask);
        (void)ega.read(offset);
        // The data byte does not matter, since set/reset is enabled for all four planes and
        // supplies their bits.
        ega.write(offset, 0x00);
    }
}

}  // namespace

void fill_rect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, EgaAdapter::kWidth - 1);
    y2 = std::min(y2, EgaAdapter::kVisibleLines - 1);
    // Corners given in the wrong order, or a rectangle wholly off the page, draw nothing and leave
    // the registers untouched.
    if (x1 > x2 || y1 > y2) return;
    EgaAdapter& ega = platform::pc().ega();
    ega.write_sequencer(EgaAdapter::kSeqMapMask, 0x0F);
    ega.write_graphics(EgaAdapter::kGcSetReset, colour & 0x0F);
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x0F);
    for (int y = y1; y <= y2; ++y) paint_span(ega, y, x1, x2);
    // Back to plain writes, so that later drawing that sends its own data is neither recoloured
    // nor masked.
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x00);
    ega.write_graphics(EgaAdapter::kGcSetReset, 0x00);
    ega.write_graphics(EgaAdapter::kGcBitMask, 0xFF);
}

void frame_rect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    fill_rect(x1, y1, x2, y1, colour);
    fill_rect(x1, y2, x2, y2, colour);
    fill_rect(x1, y1, x1, y2, colour);
    fill_rect(x2, y1, x2, y2, colour);
}

void put_pixel(int x, int y, std::uint8_t colour) { fill_rect(x, y, x, y, colour); }

void fill_triangle(int apex_x, int apex_y, int base_y, int half_base, std::uint8_t colour) {
    const int height = std::abs(base_y - apex_y);
    const int step = base_y >= apex_y ? 1 : -1;
    for (int i = 0; i <= height; ++i) {
        // Rounds to the nearest pixel: half_base 10 over height 4 gives 0, 3, 5, 8, 10. With
        // height 0 the single line is the whole base, and the division by zero is avoided.
        const int half = height == 0 ? half_base : (half_base * i + height / 2) / height;
        fill_rect(apex_x - half, apex_y + i * step, apex_x + half, apex_y + i * step, colour);
    }
}

void draw_glyph(int x, int y, std::uint8_t code, std::uint8_t colour, int scale) {
    // Each code owns kGlyphHeight consecutive bytes, one per row, with the leftmost pixel in the
    // top bit.
    const std::uint8_t* glyph = platform::graphics_glyphs() + code * platform::kGlyphHeight;
    for (int row = 0; row < platform::kGlyphHeight; ++row) {
        for (int bit = 0; bit < 8; ++bit) {
            if ((glyph[row] & (0x80 >> bit)) == 0) continue;
            const int px = x + bit * scale;
            const int py = y + row * scale;
            fill_rect(px, py, px + scale - 1, py + scale - 1, colour);
        }
    }
}

void draw_text(int x, int y, const char* text, std::uint8_t colour, int scale) {
    for (const char* p = text; *p != '\0'; ++p, x += 8 * scale) {
        // The cast keeps codes above 127 from becoming negative table indexes where char is
        // signed.
        draw_glyph(x, y, static_cast<std::uint8_t>(*p), colour, scale);
    }
}

int text_width(const char* text, int scale) {
    return static_cast<int>(std::strlen(text)) * 8 * scale;
}

}  // namespace picmaker

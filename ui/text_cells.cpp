#include "ui/text_cells.h"

#include <cstring>

#include "platform/pc.h"
#include "ui/cell_memory.h"
#include "ui/draw_guard.h"

namespace ui {

namespace {

using detail::cell_offset;
using detail::enable_planes;
using detail::kCellHeight;
using detail::set_bit_mask;

// One opaque cell in three passes: clear to colour 0, the background's planes take the inverted
// glyph, then the foreground's planes take the glyph's pixels only (bit mask = glyph; the read
// loads the latches so that the masked-off pixels keep what the plane holds).
void draw_cell(platform::EgaAdapter& ega, int row, int col, TextAttr attr, std::uint8_t character) {
    const std::uint8_t* glyph =
        platform::pc().video_bios().graphics_character_table() + character * kCellHeight;
    enable_planes(ega, 0x0F);
    for (int s = 0; s < kCellHeight; ++s) ega.write(cell_offset(row, col, s), 0x00);
    enable_planes(ega, background(attr));
    for (int s = 0; s < kCellHeight; ++s) {
        ega.write(cell_offset(row, col, s), static_cast<std::uint8_t>(~glyph[s]));
    }
    enable_planes(ega, foreground(attr));
    for (int s = 0; s < kCellHeight; ++s) {
        const std::uint16_t at = cell_offset(row, col, s);
        set_bit_mask(ega, glyph[s]);
        (void)ega.read(at);
        ega.write(at, glyph[s]);
    }
    enable_planes(ega, 0x0F);
    set_bit_mask(ega, 0xFF);
}

}  // namespace

void put_char(int row, int col, TextAttr attr, std::uint8_t character) {
    detail::DrawGuard guard;
    draw_cell(platform::pc().ega(), row, col, attr, character);
}

void put_text(int row, int col, TextAttr attr, const char* text) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    for (const char* p = text; *p != '\0'; ++p, ++col) {
        draw_cell(ega, row, col, attr, static_cast<std::uint8_t>(*p));
    }
}

void put_text_centred(int row, int col, TextAttr attr, const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    put_text(row, col - length / 2, attr, text);
}

void put_hotkey_text(int row, int col, int index, TextAttr attr, const char* text) {
    put_text(row, col, attr, text);
    underline_cell(row, col + index, attr);
}

void underline_cell(int row, int col, TextAttr attr) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    const std::uint16_t at = cell_offset(row, col, 12);
    enable_planes(ega, 0x0F);
    ega.write(at, 0x00);
    enable_planes(ega, foreground(attr));
    ega.write(at, 0xFF);
    enable_planes(ega, 0x0F);
}

void fill_block(int row1, int col1, int row2, int col2, std::uint16_t colour) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    for (int row = row1; row <= row2; ++row) {
        for (int s = 0; s < kCellHeight; ++s) {
            enable_planes(ega, 0x0F);
            for (int col = col1; col <= col2; ++col) ega.write(cell_offset(row, col, s), 0x00);
            enable_planes(ega, static_cast<std::uint8_t>(colour & 0x0F));
            for (int col = col1; col <= col2; ++col) ega.write(cell_offset(row, col, s), 0xFF);
        }
    }
    enable_planes(ega, 0x0F);
}

void fill_block_char(int row1, int col1, int row2, int col2, TextAttr attr,
                     std::uint8_t character) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    for (int row = row1; row <= row2; ++row) {
        for (int col = col1; col <= col2; ++col) draw_cell(ega, row, col, attr, character);
    }
}

}  // namespace ui

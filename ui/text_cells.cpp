// SPDX-License-Identifier: MIT
#include "ui/text_cells.h"

#include <algorithm>
#include <cstring>

#include "platform/pc.h"
#include "ui/cell_address.h"
#include "ui/draw_guard.h"
#include "ui/write_state.h"

namespace ui {

namespace {

using detail::cell_offset;
using detail::enable_planes;
using detail::kCellHeight;
using detail::set_bit_mask;

// Opaque cells side by side on one row. Drawn one by one, a cell takes three passes: clear to
// colour 0, the background's planes take the inverted glyph, then the foreground's planes take
// the glyph's pixels through a bit mask of the glyph, after a read that loads the latches. That
// last pass leaves 0xFF in a plane that took the inverted glyph and the glyph itself in the
// others, so here every pass writes whole bytes in one state, a scanline of the whole run at a
// time, with the adapter's string operations. No two cells of a run share a byte, so the planes
// end as drawing the cells one by one leaves them, and so do the latches: the one read loads
// them from the run's last byte as the second pass left it, as the last read of that drawing
// does. Starts from and leaves the toolkit's plain write state.
constexpr int kRunCells = 80;

// The cells of a run now show glyphs the program drew. The part of a run past column 80 lands on
// the next scanlines of the row's first cells, which then show neither glyph whole.
void record_glyphs(platform::EgaAdapter& ega, int row, int col, int count) {
    platform::GlyphCells& cells = ega.glyph_cells();
    cells.set(row, col, count);
    const int first_past = std::max(col, platform::GlyphCells::kCols + 1);
    const int past = col + count - first_past;
    if (past <= 0 || row < 1 || row > platform::GlyphCells::kRows) return;
    for (int s = 0; s < kCellHeight; ++s)
        cells.cover_bytes(cell_offset(row, first_past, s), static_cast<std::size_t>(past));
}

void draw_run(platform::EgaAdapter& ega, int row, int col, TextAttr attr,
              const std::uint8_t* characters, int count) {
    const std::uint8_t* table = platform::pc().video_bios().graphics_character_table();
    const auto width = static_cast<std::size_t>(count);
    const std::uint8_t back = background(attr);
    const std::uint8_t fore = foreground(attr);
    std::uint8_t line[kRunCells];
    auto glyph_line = [&](int s, bool inverted) {
        for (int i = 0; i < count; ++i) {
            const std::uint8_t bits = table[characters[i] * kCellHeight + s];
            line[i] = inverted ? static_cast<std::uint8_t>(~bits) : bits;
        }
        return line;
    };
    enable_planes(ega, 0x0F);
    for (int s = 0; s < kCellHeight; ++s) ega.fill(cell_offset(row, col, s), 0x00, width);
    enable_planes(ega, back);
    for (int s = 0; s < kCellHeight; ++s)
        ega.write_span(cell_offset(row, col, s), glyph_line(s, true), width);
    (void)ega.read(cell_offset(row, col + count - 1, kCellHeight - 1));
    enable_planes(ega, static_cast<std::uint8_t>(fore & back));
    for (int s = 0; s < kCellHeight; ++s) ega.fill(cell_offset(row, col, s), 0xFF, width);
    enable_planes(ega, static_cast<std::uint8_t>(fore & ~back));
    for (int s = 0; s < kCellHeight; ++s)
        ega.write_span(cell_offset(row, col, s), glyph_line(s, false), width);
    enable_planes(ega, 0x0F);
    set_bit_mask(ega, 0xFF);
    record_glyphs(ega, row, col, count);
}

// Any number of cells, a run of at most kRunCells at a time.
void draw_cells(platform::EgaAdapter& ega, int row, int col, TextAttr attr,
                const std::uint8_t* characters, int count) {
    for (int done = 0; done < count; done += kRunCells) {
        draw_run(ega, row, col + done, attr, characters + done, std::min(kRunCells, count - done));
    }
}

}  // namespace

void put_char(int row, int col, TextAttr attr, std::uint8_t character) {
    detail::DrawGuard guard;
    draw_cells(platform::pc().ega(), row, col, attr, &character, 1);
}

void put_text(int row, int col, TextAttr attr, const char* text) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    draw_cells(ega, row, col, attr, reinterpret_cast<const std::uint8_t*>(text),
               static_cast<int>(std::strlen(text)));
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
    const auto width = static_cast<std::size_t>(std::max(0, col2 - col1 + 1));
    for (int row = row1; row <= row2; ++row) {
        for (int s = 0; s < kCellHeight; ++s) {
            enable_planes(ega, 0x0F);
            ega.fill(cell_offset(row, col1, s), 0x00, width);
            enable_planes(ega, static_cast<std::uint8_t>(colour & 0x0F));
            ega.fill(cell_offset(row, col1, s), 0xFF, width);
        }
    }
    enable_planes(ega, 0x0F);
    ega.glyph_cells().clear(row1, col1, row2, col2);
}

void fill_block_char(int row1, int col1, int row2, int col2, TextAttr attr,
                     std::uint8_t character) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    std::uint8_t same[kRunCells];
    std::memset(same, character, sizeof same);
    for (int row = row1; row <= row2; ++row) {
        for (int col = col1; col <= col2; col += kRunCells)
            draw_run(ega, row, col, attr, same, std::min(kRunCells, col2 - col + 1));
    }
}

}  // namespace ui

// SPDX-License-Identifier: MIT
#include "platform/host/shared/cell_decoder.h"

#include "platform/glyph_table.h"
#include "tests/support/pc_test.h"
#include "ui/text_cells.h"
#include "ui/text_cursor.h"

namespace {

using test_support::PcTest;

class CellDecoder : public PcTest {};

// The pixels a decoded cell stands for must be the pixels that were drawn.
bool same_pixels(std::uint8_t code_a, std::uint8_t fg_a, std::uint8_t bg_a, std::uint8_t code_b,
                 std::uint8_t fg_b, std::uint8_t bg_b) {
    // A glyph is 14 bytes, one for each scanline, so code 2 starts at byte 28.
    const std::uint8_t* a = platform::graphics_glyphs() + code_a * 14;
    const std::uint8_t* b = platform::graphics_glyphs() + code_b * 14;
    for (int s = 0; s < 14; ++s) {
        for (int x = 0; x < 8; ++x) {
            // Bit 7 is the leftmost pixel. Colours are compared rather than bits, so an empty
            // glyph matches whatever its foreground, and an inverted glyph matches with its two
            // colours swapped.
            const int pa = (a[s] >> (7 - x)) & 1 ? fg_a : bg_a;
            const int pb = (b[s] >> (7 - x)) & 1 ? fg_b : bg_b;
            if (pa != pb) return false;
        }
    }
    return true;
}

TEST_F(CellDecoder, ReadsBackEveryGlyphInSeveralAttributes) {
    // Each attribute pairs two different colours; with equal ones every glyph would vanish into
    // its background.
    for (ui::TextAttr attr : {0x0C0F, 0x0407, 0x0300, 0x010E, 0x0F00}) {
        for (int code = 0; code < 256; ++code) {
            // The 256 glyphs fill rows 1 to 3 and the start of row 4: code 80 lands on row 2,
            // column 1, and code 255 on row 4, column 16.
            const int row = code / 80 + 1, col = code % 80 + 1;
            ui::put_char(row, col, attr, static_cast<std::uint8_t>(code));
        }
        const platform::DecodedScreen screen(ega());
        for (int code = 0; code < 256; ++code) {
            const auto& cell = screen.cell(code / 80 + 1, code % 80 + 1);
            ASSERT_TRUE(cell.text) << "code " << code;
            EXPECT_EQ(cell.mark, '.');
            EXPECT_TRUE(same_pixels(static_cast<std::uint8_t>(code), ui::foreground(attr),
                                    ui::background(attr), cell.code, cell.foreground,
                                    cell.background))
                << "code " << code << " attr " << attr;
            // Glyphs that look alike may come back under another code, so only the visible ASCII
            // characters must return their own code and colours. A space shows no foreground pixel
            // from which its colour could be read.
            if (code > 0x20 && code < 0x7F) {
                EXPECT_EQ(cell.code, code);
                EXPECT_EQ(cell.foreground, ui::foreground(attr));
                EXPECT_EQ(cell.background, ui::background(attr));
            }
        }
    }
}

TEST_F(CellDecoder, MarksUnderlineCursorAndPicturePixels) {
    // Noise makes every cell that gets no text below a picture cell, such as the one at row 10,
    // column 10.
    fill_with_noise();
    ui::put_hotkey_text(2, 3, 0, 0x0C00, "Enochian");
    ui::put_text(5, 10, 0x040E, "AB");
    ui::text_cursor_colour(14);
    ui::set_text_pos(5, 11);
    ui::text_cursor_begin_input();
    // Decoded while input is open, as the cursor has to be on the screen to be marked at column
    // 11.
    const auto screen = decoded();
    ui::text_cursor_end_input();

    EXPECT_EQ(screen.text(2, 3, 8), "Enochian");
    // The strings count from 0 and the columns from 1, so column 3 is at index 2. Attributes take
    // two digits a cell, which puts column 3 at index 4 there.
    EXPECT_EQ(screen.marks(2).substr(2, 8), "_.......");
    EXPECT_EQ(screen.attributes(2).substr(4, 4), "C0C0");
    EXPECT_EQ(screen.text(5, 10, 2), "AB");
    EXPECT_EQ(screen.marks(5).substr(9, 2), ".#");
    EXPECT_EQ(screen.attributes(5).substr(18, 4), "4E4E");
    EXPECT_FALSE(screen.cell(10, 10).text);
    // A picture cell reads as the diagonal cross U+2573, with dots for its colours.
    EXPECT_EQ(screen.text(10, 10, 1), "\xE2\x95\xB3");
    EXPECT_EQ(screen.attributes(10).substr(18, 2), "..");
}

TEST_F(CellDecoder, ScreenFileHasThreeSectionsOf25Lines) {
    // Three code page 437 bytes, which the file holds as UTF-8 with three bytes each, hence the
    // nine bytes compared below.
    ui::put_text(1, 1, 0x0C0F, "\xC9\xCD\xBB");
    const std::string file = decoded().file_contents();
    EXPECT_EQ(file.substr(0, 9), "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97");  // ╔═╗
    int lines = 0, separators = 0;
    for (std::size_t at = 0, next; at < file.size(); at = next + 1) {
        next = file.find('\n', at);
        ++lines;
        // Only a line that is exactly two hyphens counts as a separator.
        if (file.compare(at, next - at, "--") == 0) ++separators;
    }
    // Three sections of 25 lines and the two separators between them: 75 + 2.
    EXPECT_EQ(lines, 77);
    EXPECT_EQ(separators, 2);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "platform/host/shared/screen_text.h"

#include <string>
#include <vector>

#include "picture/pic_writer.h"
#include "platform/graphics_library.h"
#include "tests/picture/pic_test_files.h"
#include "tests/support/pc_test.h"
#include "ui/saved_block.h"
#include "ui/text_cells.h"

namespace {

using test_support::PcTest;

// The tests compare two views of one screen: decoded(), which goes by the pixels, and
// screen_text(), which must copy only cells the program wrote as text.
class ScreenText : public PcTest {
protected:
    // Writes the pixels of `character`, white on black, into cell (row, col) straight through
    // the memory window, as a picture's bytes would land: a cell that decodes as that glyph
    // although the program drew none.
    void paint_lookalike(int row, int col, std::uint8_t character) {
        const std::uint8_t* glyphs = platform::pc().video_bios().graphics_character_table();
        // With all four planes enabled, one glyph byte sets its pixels to colour index 15 and the
        // others to 0.
        ega().write_sequencer(platform::EgaAdapter::kSeqMapMask, 0x0F);
        for (int s = 0; s < 14; ++s) {
            // A text row is 14 lines of 80 bytes, 1120 in all. Cell (3, 19) starts at 2 * 1120 +
            // 18 = 2258, and its next scanline is 80 bytes on.
            ega().write(static_cast<std::uint16_t>(1120 * (row - 1) + 80 * s + col - 1),
                        glyphs[character * 14 + s]);
        }
    }

    // Row `row` of the copied text.
    std::string copied_row(int row) {
        // Skips row - 1 newlines and returns the text up to the next one; row 25 has none after
        // it, so substr runs to the end. The row must be 1 to 25: beyond that find fails, and npos
        // + 1 wraps to 0, back to the first row.
        const std::string text = platform::screen_text(decoded());
        std::size_t from = 0;
        for (int r = 1; r < row; ++r) from = text.find('\n', from) + 1;
        return text.substr(from, text.find('\n', from) - from);
    }
};

TEST_F(ScreenText, GivesTheRowsAsTextWithPicturesBlankAndTrailingBlanksRemoved) {
    fill_with_noise();  // every cell not drawn below is picture pixels
    ui::put_text(1, 3, 0x0C0F, "Enochian");
    ui::put_char(1, 20, 0x0C0F, 0xC9);
    ui::put_hotkey_text(3, 1, 0, 0x0700, "Dictionary");
    ui::put_text(5, 1, 0x040E, "a  b   ");
    ui::put_char(25, 80, 0x0F00, 0x01);

    // Blanks before and between texts are kept so that columns line up: "Enochian" ends in column
    // 10, and nine blanks lead to column 20. The blanks after "a  b" go, although the program
    // wrote them.
    std::string expected = "  Enochian         \xE2\x95\x94\n\nDictionary\n\na  b";
    for (int row = 6; row <= 24; ++row) expected += "\n";
    expected += "\n" + std::string(79, ' ') + "\xE2\x98\xBA";  // ☺
    EXPECT_EQ(platform::screen_text(decoded()), expected);
}

TEST_F(ScreenText, BlankScreenIsTwentyFiveEmptyRows) {
    // Newlines separate the rows and none follows the last, so 25 rows give 24.
    EXPECT_EQ(platform::screen_text(decoded()), std::string(24, '\n'));
}

TEST_F(ScreenText, LeavesOutPictureCellsThatLookLikeGlyphs) {
    paint_lookalike(3, 19, 0xDD);  // ▌
    paint_lookalike(3, 20, 'A');
    ASSERT_EQ(decoded().text(3, 19, 2),
              "\xE2\x96\x8C"
              "A")
        << "the pixels alone read as text";
    EXPECT_EQ(copied_row(3), "");

    // Real text now replaces the painted "A" in column 20, but the half block beside it in column
    // 19 stays a blank.
    ui::put_text(3, 20, 0x000F, "Ab");
    EXPECT_EQ(copied_row(3), "                   Ab");
}

TEST_F(ScreenText, TextRunningPastColumn80SpoilsTheCellsItLandsOn) {
    ui::put_text(4, 1, 0x000F, "abcde");
    ui::put_text(4, 75, 0x000F, "0123456789");  // "6789" lands on the next scanlines of 1-4
    // Six digits fit in columns 75 to 80. The other four fall 80 bytes further on, one scanline
    // down at the left edge, and damage "abcd"; the "e" in column 5 is untouched.
    EXPECT_EQ(copied_row(4), "    e" + std::string(69, ' ') + "012345");
}

TEST_F(ScreenText, APictureAScreenClearOrABlockFillCoversTheProgramsText) {
    ui::put_text(2, 1, 0x000F, "covered by the picture");
    ui::put_text(1, 1, 0x000F, "on line 0, which a picture keeps, but not on lines 1-13");
    // A picture whose pixels draw "X" white on black where row 2 holds "c".
    picture::PlanarImage image;
    const std::uint8_t* glyphs = platform::pc().video_bios().graphics_character_table();
    // A plane is 350 lines of 80 bytes, and offset 1120 is the first line of row 2. The same bytes
    // in all four planes make the X white.
    for (auto& plane : image.planes) {
        plane.assign(350 * 80, 0);
        for (int s = 0; s < 14; ++s) plane[1120 + 80 * s] = glyphs['X' * 14 + s];
    }
    // Only the path is of use here; write_pic then puts the picture there.
    const std::string path = test_picture::write_test_file("x.pic", {});
    ASSERT_TRUE(picture::write_pic(path.c_str(), image));
    test_picture::show(path);
    // Shows first that the X does decode as a glyph, so the empty copy below cannot come from
    // unreadable pixels.
    ASSERT_EQ(decoded().text(2, 1, 1), "X");
    EXPECT_EQ(platform::screen_text(decoded()), std::string(24, '\n'));

    ui::put_text(5, 1, 0x000F, "cleared");
    ui::put_text(6, 1, 0x000F, "filled");
    ui::fill_block(6, 1, 6, 80, 0x01);
    EXPECT_EQ(copied_row(5), "cleared");
    EXPECT_EQ(copied_row(6), "");
    platform::graphics::clear_screen();
    // Puts a readable "c" back where "cleared" began. If the clear had wiped only the pixels and
    // not the record of what the program wrote, this cell would be copied again.
    paint_lookalike(5, 1, 'c');
    EXPECT_EQ(platform::screen_text(decoded()), std::string(24, '\n'));
}

TEST_F(ScreenText, AWindowClosedGivesBackTheTextAndThePictureItCovered) {
    paint_lookalike(10, 5, 'P');
    ui::put_text(10, 6, 0x000F, "panel");
    // The size is for 3 rows of 20 columns and must match the block saved and restored, rows 9 to
    // 11 and columns 1 to 20.
    std::vector<std::uint8_t> under(ui::saved_block_bytes(3, 20));
    ui::save_block(9, 1, 11, 20, under.data());
    ui::fill_block(9, 1, 11, 20, 0x03);
    ui::put_text(10, 2, 0x0300, "a window");
    EXPECT_EQ(copied_row(10), " a window");
    ui::restore_block(9, 1, 11, 20, under.data());
    EXPECT_EQ(decoded().text(10, 5, 6), "Ppanel");
    // The painted "P" returns as pixels but stays out of the copy, while "panel" is text again:
    // the restore brings back which cells were text as well as how they looked.
    EXPECT_EQ(copied_row(10), "     panel");
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "ui/text_cells.h"

#include "tests/support/pc_test.h"
#include "ui/frame.h"
#include "ui/saved_block.h"

namespace {

using test_support::PcTest;

// Draws with the cell calls and checks the picture in three ways: pixel by pixel, as raw frame
// bytes, and through decoded(), which reads characters, colours and marks back from the screen.
// Several tests begin with fill_with_noise(), so a pixel that a call failed to draw cannot pass
// for a drawn one. Rows and columns count from 1.
class TextCells : public PcTest {
protected:
    // Colour indices of the 8x14 pixels of a cell.
    std::vector<int> cell_pixels(int row, int col) {
        std::vector<int> out;
        // Cell 5,10 covers y 56 to 69 and x 72 to 79. Pixels are stored scanline by scanline, so
        // entry i lies on scanline i / 8 of the cell.
        for (int y = 14 * (row - 1); y < 14 * row; ++y) {
            for (int x = 8 * (col - 1); x < 8 * col; ++x) out.push_back(pixel(x, y));
        }
        return out;
    }
};

TEST_F(TextCells, CellDrawnOverPictureReplacesAllPixels) {
    fill_with_noise();
    ui::put_char(5, 10, 0x0C0F, 'A');
    ui::put_char(5, 11, 0x0C0F, ' ');
    const auto screen = decoded();
    EXPECT_EQ(screen.text(5, 10, 2), "A ");
    // Two digits stand for each cell, background before text colour, so column 10 starts at index
    // 2 * 9 = 18. The blank next to the "A" has no text pixels and reads as its background twice,
    // "CC".
    EXPECT_EQ(screen.attributes(5).substr(18, 4), "CFCC");
    for (int p : cell_pixels(5, 11)) EXPECT_EQ(p, 12);  // all 112 pixels are the background
}

TEST_F(TextCells, EqualColoursDrawASolidBlock) {
    ui::put_char(3, 3, 0x0909, 'W');
    for (int p : cell_pixels(3, 3)) EXPECT_EQ(p, 9);
}

TEST_F(TextCells, TextCentresOnTheCharacterAtHalfItsLength) {
    struct {
        const char* text;
        // The text starts at the centre column less half its length, rounded down: "QUORVALIS" has
        // 9 letters, so 40 - 4 = 36.
        int first_col;
    } cases[] = {{"Exit", 38}, {"AIR", 39}, {"FIRE", 38}, {"X", 40}, {"QUORVALIS", 36}};
    for (const auto& c : cases) {
        // Clears the row first, or the "E" left at column 38 by "Exit" would be taken for the
        // start of "AIR" at 39.
        ui::fill_block(1, 1, 1, 80, 0);
        ui::put_text_centred(1, 40, 0x0007, c.text);
        const std::string row = decoded().text(1);
        EXPECT_EQ(row.find_first_not_of(' ') + 1, static_cast<std::size_t>(c.first_col)) << c.text;
    }
    const auto before = frame_bytes();
    ui::put_text_centred(2, 40, 0x0007, "");
    EXPECT_EQ(frame_bytes(), before);
}

TEST_F(TextCells, UnderlineTouchesOnlyScanline12) {
    fill_with_noise();
    ui::put_text(4, 4, 0x0C00, "E");
    const auto before = cell_pixels(4, 4);
    ui::underline_cell(4, 4, 0x0C00);
    const auto after = cell_pixels(4, 4);
    for (int i = 0; i < 112; ++i) {
        // Scanlines count from 0, so the underline is entries 96 to 103. It takes the text colour,
        // the low byte of 0x0C00.
        if (i / 8 == 12) {
            EXPECT_EQ(after[i], 0) << "pixel " << i;
        } else {
            EXPECT_EQ(after[i], before[i]) << "pixel " << i;
        }
    }
    EXPECT_EQ(decoded().cell(4, 4).mark, '_');
}

TEST_F(TextCells, HotkeyTextUnderlinesItsLetter) {
    ui::put_hotkey_text(1, 3, 2, 0x0C00, "Analyze");
    const auto screen = decoded();
    EXPECT_EQ(screen.text(1, 3, 7), "Analyze");
    // The hotkey index counts from 0: index 2 is the second "a" of "Analyze", drawn in column 5.
    EXPECT_EQ(screen.marks(1).substr(2, 7), ".._....");
}

TEST_F(TextCells, FillBlockCoversTheRectangleInOneColour) {
    fill_with_noise();
    // fill_block takes a single colour, so the background byte is shifted down out of the pair.
    ui::fill_block(2, 5, 4, 9, 0x0C0F >> 8);
    const auto screen = decoded();
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(screen.attributes(row).substr(8, 10), "CCCCCCCCCC");
    // Noise decodes to no text, which shows that the cells just left of and just below the block
    // were not filled.
    EXPECT_FALSE(screen.cell(2, 4).text);
    EXPECT_FALSE(screen.cell(5, 5).text);
}

TEST_F(TextCells, FramesDrawTheirCornersAndEdgesOnly) {
    fill_with_noise();
    ui::draw_frame(2, 2, 4, 4, 0x0300, 0);
    ui::draw_frame(6, 10, 9, 20, 0x0407, 1);
    const auto screen = decoded();
    EXPECT_EQ(screen.text(2, 2, 3), "┌─┐");
    EXPECT_EQ(screen.text(3, 2, 1) + screen.text(3, 4, 1), "││");
    EXPECT_FALSE(screen.cell(3, 3).text) << "the centre cell is untouched";
    EXPECT_EQ(screen.text(4, 2, 3), "└─┘");
    EXPECT_EQ(screen.text(6, 10, 11), "╔═════════╗");
    EXPECT_EQ(screen.text(7, 10, 1) + screen.text(8, 20, 1), "║║");
    EXPECT_EQ(screen.text(9, 10, 11), "╚═════════╝");
    EXPECT_EQ(screen.attributes(9).substr(18, 4), "4747");
}

TEST_F(TextCells, SaveDrawRestoreLeavesTheFrameByteIdentical) {
    fill_with_noise();
    const auto before = frame_bytes();
    // Both corners belong to the block: rows 7 to 19 are 13 and columns 1 to 79 are 79. A smaller
    // buffer would be overrun by the save.
    std::vector<std::uint8_t> saved(ui::saved_block_bytes(13, 79));
    ui::save_block(7, 1, 19, 79, saved.data());
    ui::fill_block(7, 1, 19, 79, 4);
    ui::draw_frame(7, 1, 19, 79, 0x0407, 1);
    ui::put_text(10, 2, 0x040E, "input string for search: ");
    ui::restore_block(7, 1, 19, 79, saved.data());
    EXPECT_EQ(frame_bytes(), before);
}

TEST_F(TextCells, CoordinatesOutsideTheGridStayInsideDisplayMemory) {
    // Offsets wrap within the 64 KiB planes as the card's do; nothing is written elsewhere (the
    // sanitizer build would catch it). Row 26 lies in the memory below the visible page.
    const auto before = frame_bytes();
    ui::put_text(26, 79, 0x0C0F, "beyond the grid");
    EXPECT_EQ(frame_bytes(), before);
    ui::put_char(0, 0, 0x0C0F, 'x');
    ui::fill_block(-3, -5, 40, 90, 2);
    std::vector<std::uint8_t> saved(ui::saved_block_bytes(3, 3));
    ui::save_block(30, 85, 32, 87, saved.data());
    ui::restore_block(30, 85, 32, 87, saved.data());
}

}  // namespace

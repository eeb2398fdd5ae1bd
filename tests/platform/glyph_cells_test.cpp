// SPDX-License-Identifier: MIT
// The record of which cells show a glyph the program drew: set and cleared by cells and by
// display bytes, and kept with saved rectangles.
#include "platform/glyph_cells.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::GlyphCells;

// Row `row` as 80 marks: 'g' for a cell with a glyph, '.' without.
std::string row_marks(const GlyphCells& cells, int row) {
    std::string out;
    for (int col = 1; col <= GlyphCells::kCols; ++col) out += cells.drawn(row, col) ? 'g' : '.';
    return out;
}

GlyphCells full() {
    GlyphCells cells;
    for (int row = 1; row <= GlyphCells::kRows; ++row) cells.set(row, 1, GlyphCells::kCols);
    return cells;
}

TEST(GlyphCells, SetsAndClearsOnlyInsideTheGrid) {
    GlyphCells cells;
    cells.set(3, 78, 10);  // runs past column 80
    cells.set(0, 1, 80);
    cells.set(26, 1, 80);
    cells.set(4, -2, 5);  // columns -2 to 2
    EXPECT_EQ(row_marks(cells, 3), std::string(77, '.') + "ggg");
    EXPECT_EQ(row_marks(cells, 4), "gg" + std::string(78, '.'));
    EXPECT_FALSE(cells.drawn(0, 1));
    EXPECT_FALSE(cells.drawn(26, 1));
    EXPECT_FALSE(cells.drawn(3, 81));

    cells.clear(2, 79, 30, 200);
    EXPECT_EQ(row_marks(cells, 3), std::string(77, '.') + "g..");
    cells.clear_all();
    EXPECT_EQ(row_marks(cells, 4), std::string(80, '.'));
}

TEST(GlyphCells, DisplayBytesClearTheCellsTheyLieIn) {
    struct {
        std::size_t offset, count;
        int row;
        std::string marks;  // of `row` afterwards; every other row keeps its glyphs
    } cases[] = {
        // Scanline 0 of row 1, columns 3 and 4.
        {2, 2, 1, "gg.." + std::string(76, 'g')},
        // Scanline 13 of row 2 from column 80 into row 3's first scanline, columns 1 and 2.
        {1120 + 13 * 80 + 79, 3, 2, std::string(79, 'g') + "."},
        {1120 + 13 * 80 + 79, 3, 3, ".." + std::string(78, 'g')},
        // The last displayed byte; the bytes after the 350th line are not shown.
        {27999, 1000, 25, std::string(79, 'g') + "."},
        {28000, 5000, 25, std::string(80, 'g')},
        {0, 0, 1, std::string(80, 'g')},
    };
    for (const auto& c : cases) {
        GlyphCells cells = full();
        cells.cover_bytes(c.offset, c.count);
        EXPECT_EQ(row_marks(cells, c.row), c.marks) << c.offset << "+" << c.count;
    }

    GlyphCells cells = full();
    cells.cover_bytes(0, 65536);
    for (int row = 1; row <= GlyphCells::kRows; ++row)
        EXPECT_EQ(row_marks(cells, row), std::string(80, '.')) << row;
}

TEST(GlyphCells, ARestoredRectangleGetsTheBitsItWasSavedWith) {
    GlyphCells cells;
    cells.set(5, 1, 40);  // text under where the windows go; columns 41-80 are picture
    const char outer[1] = {}, inner[1] = {};

    cells.save(outer, 4, 30, 8, 50);
    cells.clear(4, 30, 8, 50);
    cells.set(5, 31, 19);
    cells.save(inner, 5, 35, 6, 45);
    cells.clear(5, 35, 6, 45);
    cells.restore(inner, 5, 35, 6, 45);
    EXPECT_EQ(row_marks(cells, 5),
              std::string(29, 'g') + "." + std::string(19, 'g') + std::string(31, '.'));
    cells.restore(outer, 4, 30, 8, 50);
    EXPECT_EQ(row_marks(cells, 5), std::string(40, 'g') + std::string(40, '.'));

    // Put back a second time, or without a save, the pixels' origin is unknown.
    cells.restore(outer, 4, 30, 8, 50);
    EXPECT_EQ(row_marks(cells, 5), std::string(29, 'g') + std::string(51, '.'));
    cells.set(5, 1, 80);
    cells.save(outer, 5, 1, 5, 10);
    cells.restore(outer, 5, 1, 5, 20);  // not the rectangle saved
    EXPECT_EQ(row_marks(cells, 5), std::string(20, '.') + std::string(60, 'g'));
}

TEST(GlyphCells, SavingMoreRectanglesThanSlotsGivesUpTheOldest) {
    GlyphCells cells;
    cells.set(1, 1, 80);
    char buffers[GlyphCells::kSavedSlots + 1] = {};
    for (char& b : buffers) cells.save(&b, 1, 1, 1, 80);
    cells.clear_all();
    cells.restore(&buffers[0], 1, 1, 1, 80);
    EXPECT_EQ(row_marks(cells, 1), std::string(80, '.')) << "the first save was given up";
    for (int i = 1; i <= GlyphCells::kSavedSlots; ++i) {
        cells.clear_all();
        cells.restore(&buffers[i], 1, 1, 1, 80);
        EXPECT_EQ(row_marks(cells, 1), std::string(80, 'g')) << i;
    }
}

}  // namespace

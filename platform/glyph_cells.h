// SPDX-License-Identifier: MIT
// Which text cells of the displayed page show a character the program drew: one bit a cell of
// the 80x25 grid, kept by the emulated PC beside the EGA's planes. The toolkit sets a cell's bit
// when it draws a glyph there; a picture, a screen clear or a block fill that covers the cell
// clears it; a saved rectangle put back brings back the bits it had when it was saved. The
// program never reads it: it lets a host's "copy the screen as text" leave out picture pixels
// that happen to look like a glyph.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace platform {

class GlyphCells {
public:
    static constexpr int kRows = 25;
    static constexpr int kCols = 80;
    // Saved rectangles remembered at once: windows nest far less deeply than this.
    static constexpr int kSavedSlots = 16;

    // Cells are 1-based; a cell outside the grid holds no glyph and changes nothing.
    bool drawn(int row, int col) const {
        return inside(row, col) && rows_[static_cast<std::size_t>(row - 1)][col - 1];
    }

    // Glyphs were drawn in `count` cells of `row` from `col` rightwards (the part inside the
    // grid counts).
    void set(int row, int col, int count);

    // The rectangle (both ends included, clipped to the grid) was covered by something else.
    void clear(int row1, int col1, int row2, int col2);
    void clear_all() { rows_ = {}; }

    // Plane offsets [offset, offset + count) of page 0 were written by something other than the
    // toolkit's glyphs (a picture, a screen clear): every cell one of them lies in is cleared.
    // Offsets past the displayed lines change nothing.
    void cover_bytes(std::size_t offset, std::size_t count);

    // The rectangle's pixels were saved into the buffer at `key`: its bits are kept with them.
    // Saving into the same buffer again replaces what was kept; with every slot taken the
    // oldest is given up.
    void save(const void* key, int row1, int col1, int row2, int col2);
    // The pixels saved at `key` were put back into the rectangle: so are its bits. Without a
    // matching save the pixels' origin is unknown and the rectangle's bits are cleared.
    void restore(const void* key, int row1, int col1, int row2, int col2);

private:
    using Rows = std::array<std::bitset<kCols>, kRows>;
    struct Saved {
        const void* key = nullptr;
        int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        std::uint64_t age = 0;
        Rows rows{};
    };

    static bool inside(int row, int col) {
        return row >= 1 && row <= kRows && col >= 1 && col <= kCols;
    }

    Rows rows_{};
    std::array<Saved, kSavedSlots> saved_{};
    std::uint64_t saves_ = 0;
};

}  // namespace platform

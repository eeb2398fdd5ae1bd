// SPDX-License-Identifier: MIT
#include "ui/saved_block.h"

#include <algorithm>

#include "platform/pc.h"
#include "ui/cell_address.h"
#include "ui/draw_guard.h"
#include "ui/write_state.h"

namespace ui {

using detail::cell_offset;
using detail::kCellHeight;

// Copies a rectangle of cells between the display planes and a flat buffer. Both functions walk
// rows, scanlines and planes 3 to 0 in the same order, so restoring needs the rectangle that was
// saved. Columns 10 to 19 give a width of 10, thus 40 bytes a scanline and 560 a row; a col2 left
// of col1 gives width 0 and moves no plane bytes. The glyph-cell calls take the buffer's start, so
// they precede the loops that advance the pointer.
void save_block(int row1, int col1, int row2, int col2, std::uint8_t* buffer) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    ega.glyph_cells().save(buffer, row1, col1, row2, col2);
    const auto width = static_cast<std::size_t>(std::max(0, col2 - col1 + 1));
    for (int row = row1; row <= row2; ++row) {
        for (int s = 0; s < kCellHeight; ++s) {
            for (int plane = 3; plane >= 0; --plane) {
                ega.write_graphics(platform::EgaAdapter::kGcReadMapSelect,
                                   static_cast<std::uint8_t>(plane));
                ega.read_span(cell_offset(row, col1, s), buffer, width);
                buffer += width;
            }
        }
    }
    ega.write_graphics(platform::EgaAdapter::kGcReadMapSelect, 0);
}

void restore_block(int row1, int col1, int row2, int col2, const std::uint8_t* buffer) {
    detail::DrawGuard guard;
    auto& ega = platform::pc().ega();
    ega.glyph_cells().restore(buffer, row1, col1, row2, col2);
    const auto width = static_cast<std::size_t>(std::max(0, col2 - col1 + 1));
    for (int row = row1; row <= row2; ++row) {
        for (int s = 0; s < kCellHeight; ++s) {
            for (int plane = 3; plane >= 0; --plane) {
                // One plane at a time, as each has its own bytes in the buffer; plane 3 gives mask
                // 8.
                detail::enable_planes(ega, static_cast<std::uint8_t>(1u << plane));
                ega.write_span(cell_offset(row, col1, s), buffer, width);
                buffer += width;
            }
        }
    }
    detail::enable_planes(ega, 0x0F);
}

}  // namespace ui

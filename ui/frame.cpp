// SPDX-License-Identifier: MIT
#include "ui/frame.h"

#include <cstdint>

#include "ui/draw_guard.h"
#include "ui/text_cells.h"

namespace ui {

namespace {

// Builds a box from six line characters picked by style: four corners, with one horizontal piece
// for top and bottom and one vertical piece for both sides. The side runs stop one cell short of
// the corners, so they do not overwrite them.
struct FramePieces {
    std::uint8_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

constexpr FramePieces kSingle = {0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};  // ┌ ─ ┐ │ └ ┘
constexpr FramePieces kDouble = {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};  // ╔ ═ ╗ ║ ╚ ╝

}  // namespace

void draw_frame(int row1, int col1, int row2, int col2, TextAttr attr, int style) {
    // Held across all eight drawing calls, so the pointer and the cursor stay hidden until the
    // frame is complete.
    detail::DrawGuard guard;
    const FramePieces& p = style == kFrameSingle ? kSingle : kDouble;
    put_char(row1, col1, attr, p.top_left);
    fill_block_char(row1, col1 + 1, row1, col2 - 1, attr, p.horizontal);
    put_char(row1, col2, attr, p.top_right);
    fill_block_char(row1 + 1, col1, row2 - 1, col1, attr, p.vertical);
    fill_block_char(row1 + 1, col2, row2 - 1, col2, attr, p.vertical);
    put_char(row2, col1, attr, p.bottom_left);
    fill_block_char(row2, col1 + 1, row2, col2 - 1, attr, p.horizontal);
    put_char(row2, col2, attr, p.bottom_right);
}

}  // namespace ui

// SPDX-License-Identifier: MIT
#include "ui/window.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "ui/places.h"
#include "ui/saved_block.h"
#include "ui/text_cells.h"
#include "ui/text_cursor.h"
#include "ui/window_allocation.h"

namespace ui {

namespace {

// The toolkit's one failure. exit() runs the globals' destructors, which hide the pointer and
// bring the start-up video mode back; nothing else is restored.
[[noreturn]] void out_of_memory_end() {
    std::fputs("Not enough memory to open window\n", stdout);
    std::exit(1);
}

}  // namespace

Window::Window(int row1, int col1, int row2, int col2, TextAttr attr, int frame_style, int option)
    : row1_(static_cast<std::int16_t>(row1)),
      col1_(static_cast<std::int16_t>(col1)),
      row2_(static_cast<std::int16_t>(row2)),
      col2_(static_cast<std::int16_t>(col2)),
      attr_(attr),
      frame_style_(static_cast<std::uint16_t>(frame_style)),
      option_(static_cast<std::uint16_t>(option)) {}

Window::~Window() { close(); }

void Window::open() {
    assert(!is_open() && row1_ <= row2_ && col1_ <= col2_);
    const int rows = row2_ - row1_ + 1;
    const int cols = col2_ - col1_ + 1;
    // The size is asked for as a 16-bit quantity. A rectangle whose save-under does not fit one
    // cannot be had, so it takes the same way out as a heap that says no.
    const int exact_bytes = cols * rows * static_cast<int>(kSavedBytesPerCell);
    const auto size_bytes = static_cast<std::uint16_t>(exact_bytes);
    if (exact_bytes != size_bytes) out_of_memory_end();
    background_ = save_under_heap().allocate(size_bytes);
    if (background_ == nullptr) out_of_memory_end();

    save_block(row1_, col1_, row2_, col2_, background_);
    fill_block(row1_, col1_, row2_, col2_, static_cast<std::uint16_t>(attr_ >> 8));
    if (frame_style_ != kFrameNone) draw_frame(row1_, col1_, row2_, col2_, attr_, frame_style_);
    open_ = 1;

    int row = 0, col = 0;
    get_text_pos(row, col);
    saved_row_ = static_cast<std::uint16_t>(row);
    saved_col_ = static_cast<std::uint16_t>(col);
    set_text_pos(row1_ + inset(), col1_ + inset());
    text_cursor_hide();
    note_window_open(this, row1_, col1_, row2_, col2_);
}

void Window::close() {
    if (!is_open()) return;
    restore_block(row1_, col1_, row2_, col2_, background_);
    save_under_heap().release(background_);
    background_ = nullptr;
    open_ = 0;
    note_window_closed(this);
    set_text_pos(saved_row_, saved_col_);
    text_cursor_show();
}

}  // namespace ui

// SPDX-License-Identifier: MIT
// The result rows and the drawing of a shown line through the shared line layout, so that the
// window places every byte where dictsearch's and the dictionary maker's arithmetic expect it.
#include "dictionary/result_area.h"

#include <algorithm>

#include "dictionary/line_layout.h"
#include "dictionary/window_attributes.h"
#include "ui/keyboard.h"
#include "ui/text_cells.h"

namespace dictionary {

namespace {

constexpr int kPromptRow = 18;
constexpr int kCentreColumn = 40;
constexpr int kFirstInnerColumn = 2;

}  // namespace

void ResultRows::turn_page_if_full() {
    if (row_ != kFirstRow + kRowsPerPage) return;
    ui::put_text_centred(kPromptRow, kCentreColumn, kWindowText, "Press any key.");
    ui::read_key();
    row_ = kFirstRow;
    page_to_clear_ = true;
}

void ResultRows::clear_page_if_new() {
    if (!page_to_clear_) return;
    // Each page starts on blank rows, so nothing of a longer line or a fuller page before stays;
    // a search that ends after a full page leaves that page standing.
    ui::fill_block(kFirstRow, kFirstInnerColumn, kFirstRow + kRowsPerPage - 1, kLastShownColumn,
                   static_cast<std::uint16_t>(kWindowText >> 8));
    page_to_clear_ = false;
}

void show_line(int row, const char* text, Line line, std::uint16_t counter, int column_offset) {
    lay_out_line(
        text + line.begin, text + line.end, counter,
        [&](std::uint16_t at, char byte) {
            const int col = at + column_offset;
            if (col <= kLastShownColumn) {
                ui::put_char(row, col, kWindowText, static_cast<std::uint8_t>(byte));
            }
        },
        [&](std::uint16_t from, std::uint16_t to) {
            const int first = from + column_offset;
            const int last = std::min(to - 1 + column_offset, kLastShownColumn);
            if (first <= last) ui::fill_block_char(row, first, row, last, kWindowText, ' ');
        });
}

}  // namespace dictionary

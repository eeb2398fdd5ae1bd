// SPDX-License-Identifier: MIT
// The rows of the dictionary window where the searches list the lines they find: five lines a
// page on rows 12 to 16, a pause with "Press any key." between pages, and the drawing of one
// dictionary line by its column counter. Used by search_by_string and search_by_number.
#pragma once

#include <cstdint>

#include "dictionary/line_scan.h"

namespace dictionary {

// The last column inside the window's frame; nothing of a shown line is drawn beyond it.
constexpr int kLastShownColumn = 78;

class ResultRows {
public:
    // The row the next line goes on.
    int row() const { return row_; }
    // Moves on to the next row after a line has been drawn.
    void next() { ++row_; }
    // When five lines fill the page, draws "Press any key." centred on row 18, waits for one key
    // (the mouse is not taken) and starts the next page on row 12. Otherwise does nothing. The
    // full page stays on the screen until a line of the next page is about to be drawn.
    void turn_page_if_full();
    // Called just before a line is drawn on row(): at the top of a new page, blanks rows 12 to 16
    // in the window's background, so nothing of the page before stays beside the new lines.
    void clear_page_if_new();

private:
    int row_ = kFirstRow;
    bool page_to_clear_ = false;

    static constexpr int kFirstRow = 12;
    static constexpr int kRowsPerPage = 5;
};

// Draws `line` of `text` on `row`: the column counter starts at `counter` and a byte stands at
// screen column counter + `column_offset`. A TAB run moves the counter to the next tab stop and
// blanks the columns passed over, a full stop is hidden, every other byte is drawn as its glyph.
// Columns past kLastShownColumn are not drawn, so a long line never covers the frame.
void show_line(int row, const char* text, Line line, std::uint16_t counter, int column_offset);

}  // namespace dictionary

// SPDX-License-Identifier: MIT
#include "platform/glyph_cells.h"

#include <algorithm>

#include "platform/glyph_table.h"

namespace platform {

namespace {

// A text row is one glyph high. The adapter's line width is written here again because the
// adapter holds these cells: its header includes this one.
constexpr std::size_t kBytesPerLine = 80;
constexpr std::size_t kLinesPerRow = kGlyphHeight;
constexpr std::size_t kShownBytes = kBytesPerLine * kLinesPerRow * GlyphCells::kRows;

}  // namespace

void GlyphCells::set(int row, int col, int count) {
    if (row < 1 || row > kRows) return;
    const int first = std::max(col, 1);
    const int last = std::min(col + count - 1, kCols);
    for (int c = first; c <= last; ++c) rows_[static_cast<std::size_t>(row - 1)].set(c - 1);
}

void GlyphCells::clear(int row1, int col1, int row2, int col2) {
    const int first_col = std::max(col1, 1);
    const int last_col = std::min(col2, kCols);
    for (int row = std::max(row1, 1); row <= std::min(row2, kRows); ++row) {
        auto& bits = rows_[static_cast<std::size_t>(row - 1)];
        if (first_col == 1 && last_col == kCols) {
            bits.reset();
            continue;
        }
        for (int c = first_col; c <= last_col; ++c) bits.reset(static_cast<std::size_t>(c - 1));
    }
}

void GlyphCells::cover_bytes(std::size_t offset, std::size_t count) {
    if (offset >= kShownBytes || count == 0) return;
    const std::size_t end = std::min(offset + std::min(count, kShownBytes), kShownBytes);
    // The part of each line the span covers; the whole lines it covers clear every cell of
    // their rows, so they go at once.
    for (std::size_t at = offset; at < end;) {
        const std::size_t line = at / kBytesPerLine;
        const std::size_t line_end = std::min((line + 1) * kBytesPerLine, end);
        const int row = static_cast<int>(line / kLinesPerRow) + 1;
        if (at % kBytesPerLine == 0 && line_end - at == kBytesPerLine) {
            const std::size_t whole_lines = (end - at) / kBytesPerLine;
            clear(row, 1, static_cast<int>((line + whole_lines - 1) / kLinesPerRow) + 1, kCols);
            at += whole_lines * kBytesPerLine;
            continue;
        }
        clear(row, static_cast<int>(at % kBytesPerLine) + 1, row,
              static_cast<int>((line_end - 1) % kBytesPerLine) + 1);
        at = line_end;
    }
}

void GlyphCells::save(const void* key, int row1, int col1, int row2, int col2) {
    // The slot of the same buffer, else a free one, else the oldest.
    auto slot =
        std::find_if(saved_.begin(), saved_.end(), [&](const Saved& s) { return s.key == key; });
    if (slot == saved_.end()) {
        // A free slot's age is 0.
        slot = std::min_element(saved_.begin(), saved_.end(),
                                [](const Saved& a, const Saved& b) { return a.age < b.age; });
    }
    *slot = Saved{key, row1, col1, row2, col2, ++saves_, rows_};
}

void GlyphCells::restore(const void* key, int row1, int col1, int row2, int col2) {
    for (Saved& s : saved_) {
        if (s.key != key || key == nullptr) continue;
        const bool same = s.row1 == row1 && s.col1 == col1 && s.row2 == row2 && s.col2 == col2;
        if (same) {
            for (int row = std::max(row1, 1); row <= std::min(row2, kRows); ++row) {
                const auto r = static_cast<std::size_t>(row - 1);
                for (int c = std::max(col1, 1); c <= std::min(col2, kCols); ++c)
                    rows_[r][static_cast<std::size_t>(c - 1)] =
                        s.rows[r][static_cast<std::size_t>(c - 1)];
            }
        }
        s = Saved{};
        if (same) return;
        break;
    }
    clear(row1, col1, row2, col2);
}

}  // namespace platform

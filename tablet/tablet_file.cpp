#include "tablet/tablet_file.h"

#include <cstdio>

namespace tablet {

namespace {

using buffers::kCellBytes;
using buffers::kTabletColumns;
using buffers::kTabletRows;

constexpr std::size_t kMaxFieldLetters = kCellBytes - 1;

bool is_letter_byte(char c) { return c > ' ' && c <= '~'; }

// Splits one row (its bytes before the line feed) into the 12 cells of `row`.
SectionFault read_row(std::string_view line, int row, buffers::TabletGrid& grid) {
    if (!line.empty() && line.back() == ' ') return SectionFault::blank_at_line_end;
    int column = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        const std::string_view field = line.substr(start, end - start);
        if (field.empty()) return SectionFault::empty_field;
        if (field.size() > kMaxFieldLetters) return SectionFault::long_field;
        for (char c : field) {
            if (!is_letter_byte(c)) return SectionFault::not_a_letter;
        }
        if (column == kTabletColumns) return SectionFault::too_many_fields;
        char* cell = grid.at(column++, row).text;
        field.copy(cell, field.size());
        cell[field.size()] = '\0';
        if (end == line.size()) break;
        start = end + 1;
    }
    return column == kTabletColumns ? SectionFault::none : SectionFault::too_few_fields;
}

}  // namespace

SectionResult read_tablet_section(std::string_view text, int key, buffers::TabletGrid& grid) {
    const char marker = static_cast<char>(key);
    const char end_byte = static_cast<char>(key + 1);
    std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return {SectionFault::no_marker};
    ++at;
    if (at < text.size() && text[at] != '\n') return {SectionFault::text_after_marker};
    ++at;

    buffers::TabletGrid parsed = grid;
    for (int row = 0;; ++row) {
        if (at >= text.size()) {
            return {row < kTabletRows ? SectionFault::too_few_rows : SectionFault::no_end_byte};
        }
        if (text[at] == end_byte) {
            if (row < kTabletRows) return {SectionFault::too_few_rows};
            break;
        }
        if (row == kTabletRows) return {SectionFault::too_many_rows};
        const std::size_t line_end = text.find('\n', at);
        const std::size_t end_inside = text.find(end_byte, at);
        if (end_inside < line_end) return {SectionFault::end_inside_row, row};
        if (line_end == std::string_view::npos) return {SectionFault::too_few_rows};
        const SectionFault fault = read_row(text.substr(at, line_end - at), row, parsed);
        if (fault != SectionFault::none) return {fault, row};
        at = line_end + 1;
    }
    grid = parsed;
    return {};
}

void describe_section_fault(const SectionResult& result, const char* tablet_name, char* out,
                            std::size_t out_bytes) {
    const char* what = "";
    switch (result.fault) {
        case SectionFault::none:
            what = "read";
            break;
        case SectionFault::no_marker:
            std::snprintf(out, out_bytes, "spirit.txt holds no %s tablet", tablet_name);
            return;
        case SectionFault::text_after_marker:
            what = "text after its marker";
            break;
        case SectionFault::too_many_fields:
            what = "more than 12 squares";
            break;
        case SectionFault::too_few_fields:
            what = "fewer than 12 squares";
            break;
        case SectionFault::blank_at_line_end:
            what = "a blank at the end of the line";
            break;
        case SectionFault::empty_field:
            what = "an empty square";
            break;
        case SectionFault::long_field:
            what = "a square of more than 15 letters";
            break;
        case SectionFault::not_a_letter:
            what = "a byte that is not a letter";
            break;
        case SectionFault::end_inside_row:
            what = "the section ends inside the row";
            break;
        case SectionFault::too_few_rows:
            what = "fewer than 13 rows";
            break;
        case SectionFault::too_many_rows:
            what = "more than 13 rows";
            break;
        case SectionFault::no_end_byte:
            what = "no end byte after its last row";
            break;
    }
    if (result.row >= 0) {
        std::snprintf(out, out_bytes, "%s tablet of spirit.txt, row %d: %s", tablet_name,
                      result.row + 1, what);
    } else {
        std::snprintf(out, out_bytes, "%s tablet of spirit.txt: %s", tablet_name, what);
    }
}

}  // namespace tablet

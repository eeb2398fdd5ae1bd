// SPDX-License-Identifier: MIT
#include "tablet/tablet_file.h"

#include <algorithm>
#include <cstdio>

namespace tablet {

namespace {

using buffers::kCellBytes;
using buffers::kTabletColumns;
using buffers::kTabletRows;

// One byte of each cell is kept for the terminator.
constexpr std::size_t kMaxFieldLetters = kCellBytes - 1;

// Accepts printable ASCII except the blank. Bytes above 127 fail whether char is signed or not.
bool is_letter_byte(char c) { return c > ' ' && c <= '~'; }

// Splits one row (its bytes before the line feed) into the 12 cells of `row`.
SectionFault read_row(std::string_view line, int row, buffers::TabletGrid& grid) {
    // Tested first, because the loop below would report the nothing after that last blank as an
    // empty field.
    if (!line.empty() && line.back() == ' ') return SectionFault::blank_at_line_end;
    int column = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        const std::string_view field = line.substr(start, end - start);
        // Catches a leading blank, two blanks in a row and an empty line.
        if (field.empty()) return SectionFault::empty_field;
        if (field.size() > kMaxFieldLetters) return SectionFault::long_field;
        for (char c : field) {
            if (!is_letter_byte(c)) return SectionFault::not_a_letter;
        }
        // Stops before grid.at is asked for a column past the last. The field's own checks come
        // first, so a bad letter in field 13 is reported as that.
        if (column == kTabletColumns) return SectionFault::too_many_fields;
        // Cells are filled as the row is read, so a fault further on leaves the row half written;
        // the caller therefore passes a working copy.
        char* cell = grid.at(column++, row).text;
        field.copy(cell, field.size());
        cell[field.size()] = '\0';
        if (end == line.size()) break;
        start = end + 1;
    }
    return column == kTabletColumns ? SectionFault::none : SectionFault::too_few_fields;
}

}  // namespace

// A section is the byte `key`, a line feed, the rows each ended by a line feed, and the byte `key`
// + 1 at the start of a line. The first fault met is returned and `grid` is then left unchanged.
SectionResult read_tablet_section(std::string_view text, int key, buffers::TabletGrid& grid) {
    const char marker = static_cast<char>(key);
    const char end_byte = static_cast<char>(key + 1);
    // The first such byte anywhere in the text counts as the marker.
    std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return {SectionFault::no_marker};
    ++at;
    // A marker that is the text's last byte passes here and is reported by the loop as a tablet of
    // 0 rows.
    if (at < text.size() && text[at] != '\n') {
        // Without a further line feed the length is still larger than what is left, and substr
        // cuts it to the rest.
        const std::string_view rest = text.substr(at, text.find('\n', at) - at);
        const bool nul = rest.find('\0') != std::string_view::npos;
        return {nul ? SectionFault::nul_byte : SectionFault::text_after_marker};
    }
    ++at;

    // Rows go into this copy, so that a fault in a late row cannot leave a mixture of two tablets.
    buffers::TabletGrid parsed = grid;
    for (int row = 0;; ++row) {
        if (at >= text.size()) {
            if (row < kTabletRows) return {SectionFault::too_few_rows, -1, row};
            return {SectionFault::no_end_byte};
        }
        // `row` equals the number of complete rows read so far, so an end byte after five of them
        // reports a count of 5.
        if (text[at] == end_byte) {
            if (row < kTabletRows) return {SectionFault::too_few_rows, -1, row};
            break;
        }
        const std::size_t line_end = text.find('\n', at);
        const std::string_view line =
            text.substr(at, line_end == std::string_view::npos ? line_end : line_end - at);
        const std::size_t end_inside = line.find(end_byte);
        // A NUL byte is named before anything else is said about its row, so that no message
        // blames the row for what the byte did to it.
        const std::size_t nul_at = line.find('\0');
        // When the row has no end byte, end_inside is npos, the largest value, and any NUL comes
        // before it. A NUL behind an end byte lies outside the section and is passed over.
        if (nul_at != std::string_view::npos && nul_at < end_inside) {
            return {SectionFault::nul_byte, row};
        }
        // Has to precede read_row, which would otherwise write to a row the grid does not have.
        if (row == kTabletRows) return {SectionFault::too_many_rows};
        if (end_inside != std::string_view::npos) return {SectionFault::end_inside_row, row};
        // A last line without a line feed is not counted as a row: a text cut off in its fifth row
        // reports 4.
        if (line_end == std::string_view::npos) return {SectionFault::too_few_rows, -1, row};
        const SectionFault fault = read_row(line, row, parsed);
        if (fault == SectionFault::too_many_fields || fault == SectionFault::too_few_fields) {
            // Counted over the whole line, since read_row stops at the first field too many: 13
            // blanks make 14 squares.
            const auto squares = std::count(line.begin(), line.end(), ' ') + 1;
            return {fault, row, static_cast<int>(squares)};
        }
        if (fault != SectionFault::none) return {fault, row};
        at = line_end + 1;
    }
    grid = parsed;
    return {};
}

namespace {

// What a fault says after the tablet's name, and whether its row is named before that.
struct FaultWords {
    // Points to a literal or into the caller's `counted`, so it is good only as long as that
    // buffer.
    const char* what;
    bool of_a_row;
};

// The words of every fault but none and no_marker, which make lines of their own. A count is
// written into `counted`; counts past four digits come only from texts far larger than the
// program reads.
FaultWords fault_words(const SectionResult& result, char (&counted)[24]) {
    const int count = result.count > 9999 ? 9999 : result.count;
    const char* plural = count == 1 ? "" : "s";
    const bool in_a_row = result.row >= 0;  // the faults inside a row name it
    switch (result.fault) {
        case SectionFault::none:
        case SectionFault::no_marker:
            return {"", in_a_row};
        case SectionFault::text_after_marker:
            return {"text after marker", false};
        case SectionFault::too_many_fields:
        case SectionFault::too_few_fields:
            // The longest text, "9999+ squares", takes 14 bytes with its terminator.
            std::snprintf(counted, sizeof counted, "%d%s square%s", count,
                          result.count > 9999 ? "+" : "", plural);
            return {counted, in_a_row};
        case SectionFault::blank_at_line_end:
            return {"blank at end", in_a_row};
        case SectionFault::empty_field:
            return {"empty square", in_a_row};
        case SectionFault::long_field:
            return {"long square", in_a_row};
        case SectionFault::not_a_letter:
            return {"not a letter", in_a_row};
        case SectionFault::nul_byte:
            // The same fault comes from two places, and only a NUL inside a row carries that row's
            // number.
            return {in_a_row ? "NUL byte" : "NUL after marker", in_a_row};
        case SectionFault::end_inside_row:
            return {"ends mid-row", in_a_row};
        case SectionFault::too_few_rows:
            std::snprintf(counted, sizeof counted, "only %d row%s", count, plural);
            return {counted, false};
        case SectionFault::too_many_rows:
            // The row count is spelled out here and in the next message, so both must follow
            // kTabletRows if it changes.
            return {"more than 13 rows", false};
        case SectionFault::no_end_byte:
            return {"no end after row 13", false};
    }
    return {"", in_a_row};
}

}  // namespace

void describe_section_fault(const SectionResult& result, const char* tablet_name, char* out,
                            std::size_t out_bytes) {
    if (out_bytes == 0) return;
    if (result.fault == SectionFault::none) {
        std::snprintf(out, out_bytes, "%s tablet read", tablet_name);
        return;
    }
    if (result.fault == SectionFault::no_marker) {
        std::snprintf(out, out_bytes, "spirit.txt: no %s tablet", tablet_name);
        return;
    }
    // Lives here rather than in fault_words because `words.what` may point into it until the
    // message is written.
    char counted[24];
    const FaultWords words = fault_words(result, counted);
    if (words.of_a_row) {
        // Rows are counted from 0 inside and from 1 in the message: row 4 is shown as "row 5".
        std::snprintf(out, out_bytes, "%s row %d: %s", tablet_name, result.row + 1, words.what);
    } else {
        std::snprintf(out, out_bytes, "%s: %s", tablet_name, words.what);
    }
}

}  // namespace tablet

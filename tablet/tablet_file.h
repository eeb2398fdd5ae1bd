// The reader of the tablet file (spirit.txt): one section per tablet, marked by the byte of the
// tablet's key (0x01 AIR to 0x04 EARTH) alone on its line, then 13 rows of 12 fields separated
// by single blanks, each row ended by a line feed, then the byte key + 1. A field is a square's
// text: its principal letter followed by its further readings, 1 to 15 printable characters.
// Text before the first marker is a heading and is ignored. The program reads its tablets with
// this and so does the picture maker, so the two always agree about every square.
#pragma once

#include <cstddef>
#include <string_view>

#include "buffers/tablet_state.h"

namespace tablet {

enum class SectionFault {
    none,
    no_marker,
    text_after_marker,
    too_many_fields,
    too_few_fields,
    blank_at_line_end,
    empty_field,
    long_field,
    not_a_letter,
    end_inside_row,
    too_few_rows,
    too_many_rows,
    no_end_byte,
};

struct SectionResult {
    SectionFault fault = SectionFault::none;
    int row = -1;  // the row (0-12) the fault lies in, -1 when it belongs to no one row
};

// Reads the section of `key` (1-4) from `text` (line ends already single line feeds) into `grid`.
// A section that keeps the layout rewrites all 156 cells; any other leaves `grid` untouched and
// says why.
SectionResult read_tablet_section(std::string_view text, int key, buffers::TabletGrid& grid);

// A one-line description of a fault for a person (at most 76 characters), naming the tablet:
// for example "AIR tablet of spirit.txt, row 4: more than 12 squares".
void describe_section_fault(const SectionResult& result, const char* tablet_name, char* out,
                            std::size_t out_bytes);

}  // namespace tablet

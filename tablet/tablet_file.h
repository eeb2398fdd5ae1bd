// SPDX-License-Identifier: MIT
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
#include "tablet/message_width.h"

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
    nul_byte,
    end_inside_row,
    too_few_rows,
    too_many_rows,
    no_end_byte,
};

struct SectionResult {
    SectionFault fault = SectionFault::none;
    // The row the fault lies in, counted from 0 (13 for a line past the last row), -1 when it
    // belongs to no one row.
    int row = -1;
    // The squares of the row for too_many_fields and too_few_fields, the rows read for
    // too_few_rows; 0 otherwise.
    int count = 0;
};

// Reads the section of `key` (1-4) from `text` (line ends already single line feeds) into `grid`.
// A section that keeps the layout rewrites all 156 cells; any other leaves `grid` untouched and
// says why. `text` is taken at its full length, NUL bytes included: one inside the section
// refuses it as nul_byte, with its row.
SectionResult read_tablet_section(std::string_view text, int key, buffers::TabletGrid& grid);

// A one-line description of a fault for a person, naming the tablet and the row counted from 1,
// at most kMessageWidth characters for tablet names of up to five letters: for example
// "FIRE row 3: 13 squares" or "spirit.txt: no FIRE tablet".
void describe_section_fault(const SectionResult& result, const char* tablet_name, char* out,
                            std::size_t out_bytes);

}  // namespace tablet

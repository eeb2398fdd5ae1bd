// SPDX-License-Identifier: MIT
// Lines of the dictionary text: the bytes between two LFs (the start and the end of the text also
// bound a line). Positions are byte offsets into a text of `length` bytes; the text needs no
// terminator, and no function reads before its start or at or past `length`.
#pragma once

#include <cstdint>

namespace dictionary {

// One line of the text: bytes [begin, end), where `end` is the offset of the LF that ends the
// line, or the length of the text when the last line has no LF.
struct Line {
    std::uint16_t begin;
    std::uint16_t end;
};

// The start of the line that holds `position`: the byte after the preceding LF, or 0 when there
// is none. `position` must be at most the text length.
std::uint16_t line_start(const char* text, std::uint16_t position);

// The offset of the first LF at or after `position`, or `length` when there is none.
std::uint16_t line_end(const char* text, std::uint16_t length, std::uint16_t position);

}  // namespace dictionary

// SPDX-License-Identifier: MIT
// The string search: every line that holds a search text, each line once. Both programs walk it
// the same way: find the first occurrence, show its line, search on from that line's LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dictionary/line_scan.h"

namespace dictionary {

// Finds the next occurrence of `needle` at or after `position`, comparing bytes exactly, and
// returns the line that holds it; `position` moves to that line's end (its LF, or the text
// end), so a line that holds the needle twice is returned once. (A needle that starts with an LF
// matches at the end of a line; the scan then moves on past that LF.) Returns nothing, with
// `position` at `length`, when no further occurrence lies within the text. An empty needle matches
// nothing.
std::optional<Line> next_string_match(const char* text, std::uint16_t length,
                                      std::string_view needle, std::uint16_t& position);

}  // namespace dictionary

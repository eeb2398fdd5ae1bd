// SPDX-License-Identifier: MIT
// The number search: every entry line whose number equals a target. The scan goes from full stop
// to full stop: past the next ".", read the entry number up to the LF, move to that LF, compare.
// Later full stops of a line are passed over with the rest of the line.
#pragma once

#include <cstdint>
#include <optional>

#include "dictionary/line_scan.h"

namespace dictionary {

// Runs the number scan from `position` until an entry number equals `target` and returns the line
// that holds that entry's full stop, with `position` at the LF that ends it (or the text end).
// Returns nothing, with `position` at `length`, when no "." remains before the end of the text.
// The caller's loop runs while `position` is before `length`; a page pause that comes at the start
// of each pass therefore follows a match whose line ends in an LF, even when no later line matches.
std::optional<Line> next_number_match(const char* text, std::uint16_t length, std::int16_t target,
                                      std::uint16_t& position);

}  // namespace dictionary

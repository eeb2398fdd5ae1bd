// SPDX-License-Identifier: MIT
// The number rule of the dictionary: how an entry's number and a typed search number are read.
// Used by both searches of veldran's dictionary window and by dictsearch.
#pragma once

#include <cstdint>

namespace dictionary {

// Reads a number from the bytes [begin, end): blanks and TABs are skipped, then one optional sign
// ("-" or "+"), then decimal digits up to the first byte that is not a digit. No digits gives 0.
// The result is the value modulo 65,536 as a 16-bit signed number. Never reads at or past `end`.
std::int16_t parse_number(const char* begin, const char* end);

// The entry number of the line whose first full stop is at `dot`: the number rule applied to the
// bytes after the full stop, up to the LF that ends the line or the end of the text.
std::int16_t entry_number(const char* text, std::uint16_t length, std::uint16_t dot);

}  // namespace dictionary

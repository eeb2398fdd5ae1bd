// SPDX-License-Identifier: MIT
// The 8x14 graphics character table of the video BIOS (what interrupt vector 43h points at in the
// 640x350 mode): 256 glyphs of code page 437, 14 bytes each, top scanline first, bit 7 leftmost.
// The table is generated at build time from the VGA 8x14 console font.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kGlyphHeight = 14;
constexpr int kGlyphCount = 256;

// The 256 x 14 bytes of the table.
const std::uint8_t* graphics_glyphs();

// The Unicode character code page 437 shows for `code`, as UTF-8 (the 32 control codes as the
// PC's symbols, 0 as a blank).
const char* cp437_utf8(std::uint8_t code);

}  // namespace platform

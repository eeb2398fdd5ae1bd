// SPDX-License-Identifier: MIT
// Where a text cell lies in display memory, and the EGA write state every drawing operation of
// the toolkit starts from and leaves behind (write mode 0, replace, no set/reset, all planes
// enabled, bit mask 0xFF).
#pragma once

#include <cstdint>

#include "platform/ega_adapter.h"

namespace ui::detail {

constexpr int kCellHeight = 14;
constexpr int kRowBytes = 1120;  // 14 scanlines of 80 bytes

// Offset of scanline `scanline` of cell (row, col), 1-based. Rows and columns outside the grid
// wrap within the 64 KiB plane, as the card's 16-bit offsets do.
inline std::uint16_t cell_offset(int row, int col, int scanline) {
    return static_cast<std::uint16_t>(kRowBytes * (row - 1) + 80 * scanline + (col - 1));
}

inline void enable_planes(platform::EgaAdapter& ega, std::uint8_t planes) {
    ega.write_sequencer(platform::EgaAdapter::kSeqMapMask, planes & 0x0F);
}

inline void set_bit_mask(platform::EgaAdapter& ega, std::uint8_t mask) {
    ega.write_graphics(platform::EgaAdapter::kGcBitMask, mask);
}

}  // namespace ui::detail

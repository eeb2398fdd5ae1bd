// SPDX-License-Identifier: MIT
// The EGA write state every drawing operation of the toolkit starts from and leaves behind
// (write mode 0, replace, no set/reset, all planes enabled, bit mask 0xFF), and the two
// registers the drawing changes on the way: the planes a write reaches and the bit mask.
#pragma once

#include <cstdint>

#include "platform/ega_adapter.h"

namespace ui::detail {

inline void enable_planes(platform::EgaAdapter& ega, std::uint8_t planes) {
    ega.write_sequencer(platform::EgaAdapter::kSeqMapMask, planes & 0x0F);
}

inline void set_bit_mask(platform::EgaAdapter& ega, std::uint8_t mask) {
    ega.write_graphics(platform::EgaAdapter::kGcBitMask, mask);
}

}  // namespace ui::detail

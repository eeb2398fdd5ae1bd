// SPDX-License-Identifier: MIT
// Turns the EGA's displayed page (lines 0-349 of page 0) into 640x350 32-bit pixels for a host,
// through the current palette. Used by the window host, the headless shots and the picture tools.
#pragma once

#include <array>
#include <cstdint>

#include "platform/ega_adapter.h"

namespace platform {

// 0xAARRGGBB with alpha 0xFF, the layout SDL calls ARGB8888.
using Rgb32 = std::uint32_t;

// The colour a 6-bit EGA palette value (rgbRGB: bits 0-2 primary blue, green, red at 2/3
// intensity, bits 3-5 secondary at 1/3) shows on a monitor.
Rgb32 ega_colour(std::uint8_t palette_value);

// The 16 colours the palette registers currently select.
std::array<Rgb32, 16> current_colours(const EgaAdapter& ega);

// Converts lines [first_line, last_line] into `pixels` (640 per line, line 0 first), with the
// machine's vector instructions where it has them.
void convert_frame_lines(const EgaAdapter& ega, Rgb32* pixels, int first_line, int last_line);

// The same without vector instructions, for every machine; tests hold the fast path to it.
void convert_frame_lines_portable(const EgaAdapter& ega, Rgb32* pixels, int first_line,
                                  int last_line);

inline void convert_frame(const EgaAdapter& ega, Rgb32* pixels) {
    convert_frame_lines(ega, pixels, 0, EgaAdapter::kVisibleLines - 1);
}

// The colour index (0-15) of one pixel of page 0.
int pixel_index(const EgaAdapter& ega, int x, int y);

namespace detail {

// Each plane byte's eight pixel bits spread to bit 0 of one byte each, the leftmost pixel
// (bit 7) in the lowest byte.
struct SpreadTable {
    std::array<std::uint64_t, 256> lanes{};
    constexpr SpreadTable() {
        for (int byte = 0; byte < 256; ++byte) {
            std::uint64_t value = 0;
            for (int pixel = 0; pixel < 8; ++pixel) {
                if (byte & (0x80 >> pixel)) value |= std::uint64_t{1} << (8 * pixel);
            }
            lanes[byte] = value;
        }
    }
};

inline constexpr SpreadTable kSpread;

}  // namespace detail

// The colour indices of the eight pixels that one byte of each plane holds, one a byte, the
// leftmost pixel in the lowest byte.
inline std::uint64_t pixel_indices(std::uint8_t plane0, std::uint8_t plane1, std::uint8_t plane2,
                                   std::uint8_t plane3) {
    const auto& lanes = detail::kSpread.lanes;
    return lanes[plane0] | (lanes[plane1] << 1) | (lanes[plane2] << 2) | (lanes[plane3] << 3);
}

}  // namespace platform

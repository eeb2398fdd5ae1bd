// SPDX-License-Identifier: MIT
// The mouse driver's standard pointer as a bitmap, which the window and web hosts draw over the
// frame: an arrow with a black outline and a white fill, its hot spot at the tip (top left).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr int kPointerWidth = 11;
constexpr int kPointerHeight = 16;

// One row a line: 'X' outline, '.' fill, ' ' transparent.
constexpr const char* kPointerArrow[kPointerHeight] = {
    "X          ", "XX         ", "X.X        ", "X..X       ", "X...X      ", "X....X     ",
    "X.....X    ", "X......X   ", "X.......X  ", "X........X ", "X.....XXXXX", "X..X..X    ",
    "X.X X..X   ", "XX  X..X   ", "X    X..X  ", "     XXX   ",
};

using PointerPixels = std::array<std::uint32_t, kPointerWidth * kPointerHeight>;

// The arrow as 32-bit pixels, line after line: 0xAARRGGBB, opaque black outline, opaque white
// fill, transparent (0) elsewhere.
constexpr PointerPixels pointer_pixels() {
    PointerPixels pixels{};
    std::size_t at = 0;
    for (const char* line : kPointerArrow) {
        for (int x = 0; x < kPointerWidth; ++x) {
            const char c = line[x];
            pixels[at++] = c == 'X' ? 0xFF000000u : c == '.' ? 0xFFFFFFFFu : 0;
        }
    }
    return pixels;
}

}  // namespace platform

// SPDX-License-Identifier: MIT
// The mouse driver's standard pointer as a bitmap, which the window and web hosts draw over the
// frame: an arrow with a black outline and a white fill, its hot spot at the tip (top left).
#pragma once

namespace platform {

constexpr int kPointerWidth = 11;
constexpr int kPointerHeight = 16;

// One row a line: 'X' outline, '.' fill, ' ' transparent.
constexpr const char* kPointerArrow[kPointerHeight] = {
    "X          ", "XX         ", "X.X        ", "X..X       ", "X...X      ", "X....X     ",
    "X.....X    ", "X......X   ", "X.......X  ", "X........X ", "X.....XXXXX", "X..X..X    ",
    "X.X X..X   ", "XX  X..X   ", "X    X..X  ", "     XXX   ",
};

}  // namespace platform

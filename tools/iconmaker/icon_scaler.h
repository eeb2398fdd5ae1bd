// SPDX-License-Identifier: MIT
// Scales a rectangle of the 640x350 frame into a square icon, as the rectangle looks on the 4:3
// screen: the frame's pixels are taller than wide, so the rectangle is stretched upright first,
// then fitted into the square and centred, with transparent margins where it does not fill it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ega_frame.h"

namespace iconmaker {

// A rectangle of frame pixels, both ends included.
struct PixelRect {
    int left, top, right, bottom;
};

// On the 4:3 screen 350 lines fill the height that 480 pixels of width would, so one line is
// this many pixel widths tall.
constexpr double kLineHeight = 480.0 / 350.0;

// The icon, size x size pixels, line 0 first, each 0xAARRGGBB. Every icon pixel is the average
// of the frame pixels under it, weighted by how much of it each covers; the alpha is the part of
// it that the rectangle covers. `frame` holds 640 x 350 pixels; `rect` must lie inside it.
std::vector<std::uint32_t> scale_to_icon(const platform::Rgb32* frame, PixelRect rect, int size);

}  // namespace iconmaker

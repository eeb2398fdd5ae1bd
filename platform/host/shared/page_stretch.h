// SPDX-License-Identifier: MIT
// The 640x350 page in the 4:3 shape a monitor shows it in: 640x480, each of the 480 lines a copy
// of the page line nearest to its middle. The window's screenshots are made so, and the guide's
// pictures are made the same way by ImageMagick's point filter, pixel for pixel. Shared by the
// hosts and the tools; the headless driver's shots stay 640x350.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

constexpr int kPageLines = 350;
constexpr int kStretchedWidth = 640;
constexpr int kStretchedLines = 480;

// The page line (0-349) that line `y` (0-479) of the 4:3 picture shows: the one under the
// line's middle, floor((y + 1/2) * 350 / 480). Lines 0, 1, 2, 3 show page lines 0, 1, 1, 2.
constexpr int page_line_of_stretched(int y) {
    return (2 * y + 1) * kPageLines / (2 * kStretchedLines);
}

// Fills the 480 lines of `stretched` from the 350 lines of `page`, each line `line_bytes` bytes
// in both, whatever a line's pixels look like (32-bit colours, RGBA bytes, packed indices).
void stretch_page_lines(const std::uint8_t* page, std::size_t line_bytes, std::uint8_t* stretched);

}  // namespace platform

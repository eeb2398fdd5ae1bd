// SPDX-License-Identifier: MIT
// Writes 640x350 pictures of four one-bit planes with a 16-byte EGA palette as PIC files that
// show_picture and other readers of the format display. Used by the picture maker and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace picture {

// A picture as the display holds it: plane p carries bit p of every pixel's colour index, as 350
// lines of 80 bytes, line 0 first, bit 7 of a byte its leftmost pixel. Each plane has kPlaneBytes
// bytes.
struct PlanarImage {
    std::array<std::vector<std::uint8_t>, 4> planes;
    std::array<std::uint8_t, 16> palette{};
};

constexpr int kDefaultBlocksPerPlane = 4;
constexpr int kMaxBlocksPerPlane = 16383;  // four times it still fits the 16-bit block count

// The whole file. Each plane is cut into `blocks_per_plane` blocks (clamped to
// 1-kMaxBlocksPerPlane) of nearly equal unpacked length; each block's run marker is a byte value
// its data uses least (not at all where there is one); runs of 4 or more equal bytes, and every
// occurrence of the marker, are packed. show_picture then gives back lines 1-349 of the image
// exactly; line 0 is not shown by it, so images keep it colour 0.
std::vector<std::uint8_t> encode_pic(const PlanarImage& image,
                                     int blocks_per_plane = kDefaultBlocksPerPlane);

// Writes encode_pic(image) to `path`. Returns false when the file cannot be written.
bool write_pic(const char* path, const PlanarImage& image);

}  // namespace picture

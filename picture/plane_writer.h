// SPDX-License-Identifier: MIT
// Puts a picture's expanded bytes into the display planes: each plane's bytes from line 350 of
// the page upwards, 80 bytes to a line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "picture/block_decoder.h"
#include "picture/pic_format.h"
#include "platform/ega_adapter.h"

namespace picture {

// Memory the plane writer stages a plane in: the bytes in the order they come, and the same
// lines in the order they lie in display memory. A picture's plane fills it exactly.
struct PlaneStaging {
    static constexpr std::size_t kLines = kHeight;
    std::array<std::uint8_t, kLines * kBytesPerLine> stream;
    std::array<std::uint8_t, kLines * kBytesPerLine> lines;
};

// The bytes of a plane are staged in the order they come and go into display memory with the
// adapter's span copy once the staging is full, the plane is done or the picture ends. Each byte
// lands where a byte-at-a-time write at line 350 - (its place in the plane's stream) / 80,
// column (place % 80) would put it, offsets being 16-bit and wrapping within the plane as the
// card's do, and later bytes replace earlier ones at the same offset. The planes see the same
// bytes and damage either way: plain writes neither read the planes nor depend on what they
// replace. Every cell whose bytes a plane covers on the displayed page no longer shows a glyph
// the program drew.
class PlaneWriter final : public ExpandedBytes {
public:
    // A plane's first byte goes to this line of the page, one below the last shown line 349.
    static constexpr int kFirstLine = 350;

    // Writes go to the page starting at `page_start`. No plane is enabled until start_plane.
    PlaneWriter(platform::EgaAdapter& ega, std::uint16_t page_start, PlaneStaging& staging)
        : ega_(ega),
          first_line_start_(static_cast<std::uint16_t>(page_start + kFirstLine * kBytesPerLine)),
          staging_(staging) {}

    // Writes out what the current plane has staged, then makes `plane` the one the bytes go
    // to, from line 350 on: planes 0-3 get map mask 1, 2, 4, 8; any later plane enables none,
    // so its bytes change nothing.
    void start_plane(int plane);

    // Writes out what the current plane has staged; the picture is done.
    void finish() { write_out(); }

private:
    void make_room() override { write_out(); }
    // Writes out the staged bytes and empties the staging.
    void write_out();
    // Offsets [at, at + count) of the enabled plane from `bytes`, wrapping at the plane's end.
    void write_piece(std::uint16_t at, const std::uint8_t* bytes, std::size_t count);

    platform::EgaAdapter& ega_;
    std::uint16_t first_line_start_;
    PlaneStaging& staging_;
    bool enabled_ = false;
    // Lines of the current plane written out before the staged ones. Offsets repeat every 4096
    // lines, so the count may wrap.
    std::uint32_t staged_from_ = 0;
};

}  // namespace picture

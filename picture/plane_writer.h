// Puts a picture's expanded bytes into the display planes: each plane's bytes from line 350 of
// the page upwards, 80 bytes to a line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "picture/block_decoder.h"
#include "platform/ega_adapter.h"

namespace picture {

// The bytes of a plane are staged in the caller's staging buffer in the order they come and go
// into display memory with the adapter's span copy, a line at a time, once the buffer is full,
// the plane is done or the picture ends. Each byte lands where a byte-at-a-time write at line
// 350 - (its place in the plane's stream) / 80, column (place % 80) would put it, offsets being
// 16-bit and wrapping within the plane as the card's do, and later bytes replace earlier ones at
// the same offset. The planes see the same bytes and damage either way: plain writes neither
// read the planes nor depend on what they replace. Every cell whose bytes a plane covers on the
// displayed page no longer shows a glyph the program drew.
class PlaneWriter final : public ExpandedBytes {
public:
    // Lines a staging buffer must hold at least, so that every line of a full buffer goes to
    // its own offsets; 350 holds a whole picture's plane.
    static constexpr std::size_t kMinStagingLines = 1;
    static constexpr std::size_t kMaxStagingLines = 819;  // lines that fit into one plane

    // `staging` holds `staging_lines` lines of 80 bytes, between the two limits above.
    // Writes go to the page starting at `page_start`. No plane is enabled until start_plane.
    PlaneWriter(platform::EgaAdapter& ega, std::uint16_t page_start, std::uint8_t* staging,
                std::size_t staging_lines);

    // Writes out what the current plane has staged, then makes `plane` the one the bytes go
    // to, from line 350 on: planes 0-3 get map mask 1, 2, 4, 8; any later plane enables none,
    // so its bytes change nothing.
    void start_plane(int plane);

    // Writes out what the current plane has staged.
    void finish();

private:
    void make_room() override;
    // Writes out the staged bytes, which begin at line `staged_from_` of the plane's stream,
    // and empties the staging buffer.
    void write_out();
    void write_line_piece(std::uint16_t at, const std::uint8_t* bytes, std::size_t count);

    platform::EgaAdapter& ega_;
    std::uint16_t first_line_start_;
    std::uint8_t* staging_;
    std::uint8_t* staging_end_;
    bool enabled_ = false;
    // Lines of the current plane written out before the staged ones. Offsets repeat every 4096
    // lines, so the count may wrap.
    std::uint32_t staged_from_ = 0;
};

}  // namespace picture

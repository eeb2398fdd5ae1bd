// SPDX-License-Identifier: MIT
#include "picture/plane_writer.h"

#include <algorithm>
#include <cstring>

namespace picture {

using platform::EgaAdapter;

void PlaneWriter::start_plane(int plane) {
    write_out();
    enabled_ = plane < kPlaneCount;
    ega_.write_sequencer(EgaAdapter::kSeqMapMask,
                         enabled_ ? static_cast<std::uint8_t>(1u << plane) : 0x00);
    staged_from_ = 0;
    set_room(staging_.stream.data(), staging_.stream.data() + staging_.stream.size());
}

// The staged lines lie end to end in display memory, the last one lowest: they are put in that
// order first, then go out as one span (whole lines) and one piece (the start of a line the
// picture ended in). The staging holds fewer lines than a plane, so no two of them overlap.
void PlaneWriter::write_out() {
    std::uint8_t* const stream = staging_.stream.data();
    if (next() == nullptr) return;  // no plane started
    const auto staged = static_cast<std::size_t>(next() - stream);
    const std::size_t lines = staged / kBytesPerLine;
    const std::size_t rest = staged % kBytesPerLine;
    if (enabled_ && staged > 0) {
        const auto last_line_start =
            static_cast<std::uint16_t>(first_line_start_ - (staged_from_ + lines) * kBytesPerLine);
        if (lines > 0) {
            std::uint8_t* image = staging_.lines.data();
            for (std::size_t line = lines; line-- > 0; image += kBytesPerLine) {
                std::memcpy(image, stream + line * kBytesPerLine, kBytesPerLine);
            }
            write_piece(static_cast<std::uint16_t>(last_line_start + kBytesPerLine),
                        staging_.lines.data(), lines * kBytesPerLine);
        }
        if (rest > 0) write_piece(last_line_start, stream + lines * kBytesPerLine, rest);
    }
    // Only a full staging goes out before the plane ends, so the next bytes start a line.
    staged_from_ += static_cast<std::uint32_t>(lines);
    set_room(stream, stream + staging_.stream.size());
}

void PlaneWriter::write_piece(std::uint16_t at, const std::uint8_t* bytes, std::size_t count) {
    const std::size_t first = std::min<std::size_t>(count, EgaAdapter::kPlaneBytes - at);
    ega_.write_span(at, bytes, first);
    ega_.glyph_cells().cover_bytes(at, first);
    if (count > first) {
        ega_.write_span(0, bytes + first, count - first);
        ega_.glyph_cells().cover_bytes(0, count - first);
    }
}

}  // namespace picture

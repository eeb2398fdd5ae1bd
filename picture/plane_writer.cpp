#include "picture/plane_writer.h"

#include <algorithm>

#include "picture/pic_format.h"

namespace picture {

namespace {

using platform::EgaAdapter;

// The first byte of a plane goes to this line, one below the last shown line 349.
constexpr int kFirstLine = 350;

}  // namespace

PlaneWriter::PlaneWriter(EgaAdapter& ega, std::uint16_t page_start, std::uint8_t* staging,
                         std::size_t staging_lines)
    : ega_(ega),
      first_line_start_(static_cast<std::uint16_t>(page_start + kFirstLine * kBytesPerLine)),
      staging_(staging),
      staging_end_(staging +
                   std::clamp(staging_lines, kMinStagingLines, kMaxStagingLines) * kBytesPerLine) {}

void PlaneWriter::start_plane(int plane) {
    finish();
    enabled_ = plane < kPlaneCount;
    ega_.write_sequencer(EgaAdapter::kSeqMapMask,
                         enabled_ ? static_cast<std::uint8_t>(1u << plane) : 0x00);
    staged_from_ = 0;
    set_room(staging_, staging_end_);
}

void PlaneWriter::finish() { write_out(); }

void PlaneWriter::make_room() { write_out(); }

void PlaneWriter::write_out() {
    const std::uint8_t* const staged_end = next();
    if (staged_end == nullptr) return;  // no plane started
    const auto staged = static_cast<std::size_t>(staged_end - staging_);
    if (enabled_) {
        std::uint32_t line = staged_from_;
        for (std::size_t done = 0; done < staged; done += kBytesPerLine, ++line) {
            const auto at = static_cast<std::uint16_t>(first_line_start_ - line * kBytesPerLine);
            write_line_piece(at, staging_ + done,
                             std::min<std::size_t>(kBytesPerLine, staged - done));
        }
    }
    // Only a full buffer is written out before the plane ends, so the next bytes start a line.
    staged_from_ += static_cast<std::uint32_t>(staged / kBytesPerLine);
    set_room(staging_, staging_end_);
}

// Offsets [at, at + count) of the enabled plane, wrapping at its end.
void PlaneWriter::write_line_piece(std::uint16_t at, const std::uint8_t* bytes, std::size_t count) {
    const std::size_t first = std::min<std::size_t>(count, EgaAdapter::kPlaneBytes - at);
    ega_.write_span(at, bytes, first);
    ega_.glyph_cells().cover_bytes(at, first);
    if (count > first) {
        ega_.write_span(0, bytes + first, count - first);
        ega_.glyph_cells().cover_bytes(0, count - first);
    }
}

}  // namespace picture

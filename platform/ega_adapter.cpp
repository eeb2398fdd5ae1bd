// SPDX-License-Identifier: MIT
// Write mode 0 and read mode 0 of the EGA, the only modes the programs select. Any other mode is
// a fault in the caller and stops the program at once rather than drawing something half-right.
#include "platform/ega_adapter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

[[noreturn]] void unsupported(const char* what, unsigned value) {
    std::fprintf(stderr, "EGA: %s %#x is not emulated\n", what, value);
    std::abort();
}

std::uint8_t rotate_right(std::uint8_t value, unsigned count) {
    count &= 7;
    if (count == 0) return value;
    return static_cast<std::uint8_t>((value >> count) | (value << (8 - count)));
}

}  // namespace

EgaAdapter::EgaAdapter() { reset(); }

void EgaAdapter::reset() {
    for (auto& plane : planes_) plane.fill(0);
    latches_.fill(0);
    gc_.fill(0);
    gc_[kGcColorDontCare] = 0x0F;
    gc_[kGcBitMask] = 0xFF;
    map_mask_ = 0x0F;
    bit_mask_ = 0xFF;
    for (int i = 0; i < 16; ++i) palette_[i] = kDefaultPalette[i];
    border_ = 0;
    update_plain_write();
    mark_all_damaged();
    glyph_cells_ = GlyphCells{};
}

void EgaAdapter::write_sequencer(std::uint8_t index, std::uint8_t value) {
    // Only the map mask matters to a program in this mode; the other sequencer registers belong
    // to the mode set.
    if (index == kSeqMapMask) map_mask_ = value & 0x0F;
}

void EgaAdapter::write_graphics(std::uint8_t index, std::uint8_t value) {
    index &= 0x0F;
    if (index > kGcBitMask) return;
    if (index == kGcMode) {
        // Bits 0-1 write mode, bit 3 read mode.
        if ((value & 0x03) != 0) unsupported("write mode", value & 0x03u);
        if ((value & 0x08) != 0) unsupported("read mode", 1);
    }
    gc_[index] = value;
    if (index == kGcBitMask) bit_mask_ = value;
    update_plain_write();
}

void EgaAdapter::update_plain_write() {
    plain_write_ =
        bit_mask_ == 0xFF && (gc_[kGcEnableSetReset] & 0x0F) == 0 && gc_[kGcDataRotate] == 0;
}

std::uint8_t EgaAdapter::latched_result(int p, std::uint8_t rotated) const {
    // Data rotate register: bits 0-2 rotate count, bits 3-4 function (replace, AND, OR, XOR).
    std::uint8_t data = rotated;
    if (gc_[kGcEnableSetReset] & (1u << p)) data = (gc_[kGcSetReset] & (1u << p)) ? 0xFF : 0x00;
    const std::uint8_t latch = latches_[p];
    switch ((gc_[kGcDataRotate] >> 3) & 0x03) {
        case 1:
            data &= latch;
            break;
        case 2:
            data |= latch;
            break;
        case 3:
            data ^= latch;
            break;
        default:
            break;
    }
    return static_cast<std::uint8_t>((data & bit_mask_) |
                                     (latch & static_cast<std::uint8_t>(~bit_mask_)));
}

void EgaAdapter::write_through_latches(std::uint16_t offset, std::uint8_t value) {
    // The toolkit's masked glyph writes (replace, no rotation, no set/reset) take the short way.
    if (gc_[kGcDataRotate] == 0 && (gc_[kGcEnableSetReset] & 0x0F) == 0) {
        const auto keep = static_cast<std::uint8_t>(~bit_mask_);
        for (int p = 0; p < kPlaneCount; ++p) {
            if (map_mask_ & (1u << p)) {
                planes_[p][offset] =
                    static_cast<std::uint8_t>((value & bit_mask_) | (latches_[p] & keep));
            }
        }
    } else {
        const std::uint8_t rotated = rotate_right(value, gc_[kGcDataRotate]);
        for (int p = 0; p < kPlaneCount; ++p) {
            if (map_mask_ & (1u << p)) planes_[p][offset] = latched_result(p, rotated);
        }
    }
    mark_line(offset);
}

void EgaAdapter::mark_span(std::uint16_t offset, std::size_t count) {
    const std::size_t end = offset + count;  // below twice the plane
    mark_lines(offset, std::min<std::size_t>(end, kPlaneBytes));
    if (end > kPlaneBytes) mark_lines(0, end - kPlaneBytes);
}

// Writes never load the latches, so every byte of a run meets the same latches and each plane
// takes one and the same byte all along the run.
void EgaAdapter::fill_through_latches(std::uint16_t offset, std::uint8_t value, std::size_t count) {
    if (count == 0) return;
    count = std::min<std::size_t>(count, kPlaneBytes);  // one pass already touches every offset
    const std::uint8_t rotated = rotate_right(value, gc_[kGcDataRotate]);
    const std::size_t first = std::min<std::size_t>(count, kPlaneBytes - offset);
    for (int p = 0; p < kPlaneCount; ++p) {
        if ((map_mask_ & (1u << p)) == 0) continue;
        const std::uint8_t stored = plain_write_ ? value : latched_result(p, rotated);
        std::memset(planes_[p].data() + offset, stored, first);
        std::memset(planes_[p].data(), stored, count - first);
    }
    mark_span(offset, count);
}

void EgaAdapter::write_span_through_latches(std::uint16_t offset, const std::uint8_t* data,
                                            std::size_t count) {
    // Piece by piece up to the plane's end, so that a span longer than the plane leaves its last
    // bytes, as the single writes do.
    while (count > 0) {
        const std::size_t piece = std::min<std::size_t>(count, kPlaneBytes - offset);
        for (int p = 0; p < kPlaneCount; ++p) {
            if ((map_mask_ & (1u << p)) == 0) continue;
            std::uint8_t* to = planes_[p].data() + offset;
            if (plain_write_) {
                std::memcpy(to, data, piece);
                continue;
            }
            const unsigned rotate = gc_[kGcDataRotate];
            for (std::size_t i = 0; i < piece; ++i)
                to[i] = latched_result(p, rotate_right(data[i], rotate));
        }
        mark_span(offset, piece);
        offset = static_cast<std::uint16_t>(offset + piece);
        data += piece;
        count -= piece;
    }
}

void EgaAdapter::read_span(std::uint16_t offset, std::uint8_t* out, std::size_t count) {
    if (count == 0) return;
    const std::uint8_t* from = planes_[gc_[kGcReadMapSelect] & 0x03].data();
    while (count > 0) {
        const std::size_t piece = std::min<std::size_t>(count, kPlaneBytes - offset);
        std::memcpy(out, from + offset, piece);
        offset = static_cast<std::uint16_t>(offset + piece);
        out += piece;
        count -= piece;
    }
    (void)read(static_cast<std::uint16_t>(offset - 1));  // the last read loads the latches
}

void EgaAdapter::set_palette_register(int index, std::uint8_t value) {
    palette_[index & 15] = value & 0x3F;
    damage_.palette = damage_.any = true;
}

void EgaAdapter::set_border(std::uint8_t value) {
    border_ = value & 0x3F;
    damage_.palette = damage_.any = true;
}

void EgaAdapter::mark_all_damaged() {
    damage_.lines.fill(true);
    damage_.palette = damage_.any = true;
}

EgaAdapter::Damage EgaAdapter::take_damage() {
    Damage taken = damage_;
    damage_ = Damage{};
    return taken;
}

}  // namespace platform

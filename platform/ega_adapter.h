// SPDX-License-Identifier: MIT
// The EGA adapter as the programs drive it: four bit planes of 64 KiB behind the memory window at
// segment A000h, the sequencer's map mask, the graphics controller's write path (set/reset, data
// rotate and function, bit mask, the four latches) and read path (read map select), and the
// attribute controller's sixteen palette registers and border colour.
//
// Like the card, the registers are write-only to the program: it keeps its own copy of what it
// wrote. The accessors marked "host and tests" exist for the hosts, which show the planes, and for
// tests, which may look at registers; the programs never call them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/glyph_cells.h"

namespace platform {

class EgaAdapter {
public:
    static constexpr int kPlaneCount = 4;
    static constexpr std::uint32_t kPlaneBytes = 0x10000;
    static constexpr int kBytesPerLine = 80;
    static constexpr int kVisibleLines = 350;
    static constexpr int kWidth = 640;

    // Sequencer register indices (port 3C4h, data at 3C5h).
    static constexpr std::uint8_t kSeqMapMask = 0x02;

    // Graphics controller register indices (port 3CEh, data at 3CFh).
    static constexpr std::uint8_t kGcSetReset = 0x00;
    static constexpr std::uint8_t kGcEnableSetReset = 0x01;
    static constexpr std::uint8_t kGcColorCompare = 0x02;
    static constexpr std::uint8_t kGcDataRotate = 0x03;
    static constexpr std::uint8_t kGcReadMapSelect = 0x04;
    static constexpr std::uint8_t kGcMode = 0x05;
    static constexpr std::uint8_t kGcMisc = 0x06;
    static constexpr std::uint8_t kGcColorDontCare = 0x07;
    static constexpr std::uint8_t kGcBitMask = 0x08;

    // The palette the EGA BIOS loads at power-on and on every mode set.
    static constexpr std::array<std::uint8_t, 16> kDefaultPalette = {
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
        0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

    EgaAdapter();

    // Power-on state: planes cleared, registers in their plain write state, default palette.
    void reset();

    void write_sequencer(std::uint8_t index, std::uint8_t value);
    void write_graphics(std::uint8_t index, std::uint8_t value);

    // A CPU read of the memory window in read mode 0: loads all four latches from `offset` and
    // returns the latch of the plane chosen by read map select.
    std::uint8_t read(std::uint16_t offset) {
        for (int p = 0; p < kPlaneCount; ++p) latches_[p] = planes_[p][offset];
        return latches_[gc_[kGcReadMapSelect] & 0x03];
    }

    // A CPU write in write mode 0: rotate, set/reset, logical function against the latches, bit
    // mask, then store into every plane enabled by the map mask. Inline for the plain state
    // (replace, no rotation, no set/reset, bit mask 0xFF), which is how the programs write most.
    void write(std::uint16_t offset, std::uint8_t value) {
        if (!plain_write_) return write_through_latches(offset, value);
        for (int p = 0; p < kPlaneCount; ++p) {
            if (map_mask_ & (1u << p)) planes_[p][offset] = value;
        }
        mark_line(offset);
    }

    // String operations, the counterpart of the PC's string instructions on the memory window
    // (a rep stosb into it, a rep movsb into it and out of it). Each has exactly the effect of
    // the sequence of single-byte calls it replaces, offsets advancing and wrapping within the
    // plane: the same planes, latches and damage, only in fewer steps.
    //
    // Inline for the plain state and a span that stays inside the plane.
    //
    // fill: write(offset + i, value) for every i below count.
    void fill(std::uint16_t offset, std::uint8_t value, std::size_t count) {
        if (count == 1) return write(offset, value);
        if (!plain_write_ || count > kPlaneBytes - offset)
            return fill_through_latches(offset, value, count);
        for (int p = 0; p < kPlaneCount; ++p) {
            if (map_mask_ & (1u << p)) std::memset(planes_[p].data() + offset, value, count);
        }
        mark_lines(offset, offset + count);
    }
    // write_span: write(offset + i, data[i]) for every i below count.
    void write_span(std::uint16_t offset, const std::uint8_t* data, std::size_t count) {
        if (count <= 1) return count == 1 ? write(offset, *data) : void();
        if (!plain_write_ || count > kPlaneBytes - offset)
            return write_span_through_latches(offset, data, count);
        for (int p = 0; p < kPlaneCount; ++p) {
            if (map_mask_ & (1u << p)) std::memcpy(planes_[p].data() + offset, data, count);
        }
        mark_lines(offset, offset + count);
    }
    // read_span: out[i] = read(offset + i) for every i below count; the latches end up holding
    // the last offset's bytes.
    void read_span(std::uint16_t offset, std::uint8_t* out, std::size_t count);

    // Attribute controller: palette registers 0..15 (6-bit rgbRGB) and the overscan colour.
    void set_palette_register(int index, std::uint8_t value);
    void set_border(std::uint8_t value);

    // Host and tests.
    const std::uint8_t* plane(int p) const { return planes_[p].data(); }
    std::uint8_t palette_register(int index) const { return palette_[index & 15]; }
    std::uint8_t border() const { return border_; }
    std::uint8_t map_mask() const { return map_mask_; }
    std::uint8_t bit_mask() const { return bit_mask_; }
    std::uint8_t graphics_register(std::uint8_t index) const { return gc_[index & 15]; }
    std::uint8_t latch(int p) const { return latches_[p & 3]; }

    // Damage since the host last took it: which visible lines of page 0 changed, and whether the
    // palette changed (which repaints everything).
    struct Damage {
        std::array<bool, kVisibleLines> lines{};
        bool palette = false;
        bool any = false;

        // The first and last line a host must redraw (every line when the palette changed), or
        // first -1 when there is none.
        struct Lines {
            int first = -1, last = -1;
        };
        Lines span() const {
            Lines out;
            for (int line = 0; line < kVisibleLines; ++line) {
                if (palette || lines[line]) {
                    if (out.first < 0) out.first = line;
                    out.last = line;
                }
            }
            return out;
        }
    };
    bool damaged() const { return damage_.any; }
    Damage take_damage();
    void mark_all_damaged();

    // Not a part of the card: which cells show a glyph the toolkit drew (glyph_cells.h). The
    // toolkit and the picture loader keep it; hosts read it; the programs never look at it.
    GlyphCells& glyph_cells() { return glyph_cells_; }
    const GlyphCells& glyph_cells() const { return glyph_cells_; }

private:
    void write_through_latches(std::uint16_t offset, std::uint8_t value);
    // What a write of `rotated` (the value after the data rotate) stores into plane p.
    std::uint8_t latched_result(int p, std::uint8_t rotated) const;
    void fill_through_latches(std::uint16_t offset, std::uint8_t value, std::size_t count);
    void write_span_through_latches(std::uint16_t offset, const std::uint8_t* data,
                                    std::size_t count);
    // Damage for the offsets [offset, offset + count), count at most one plane.
    void mark_span(std::uint16_t offset, std::size_t count);
    // Damage for the offsets [from, to), to at most the plane's size.
    void mark_lines(std::size_t from, std::size_t to) {
        constexpr std::size_t kVisibleBytes = std::size_t{kVisibleLines} * kBytesPerLine;
        if (from >= to || from >= kVisibleBytes) return;
        if (to > kVisibleBytes) to = kVisibleBytes;
        for (std::size_t line = from / kBytesPerLine; line <= (to - 1) / kBytesPerLine; ++line)
            damage_.lines[line] = true;
        damage_.any = true;
    }
    void mark_line(std::uint16_t offset) {
        if (offset < kVisibleLines * kBytesPerLine) {
            damage_.lines[offset / kBytesPerLine] = true;
            damage_.any = true;
        }
    }
    void update_plain_write();

    std::array<std::array<std::uint8_t, kPlaneBytes>, kPlaneCount> planes_;
    std::array<std::uint8_t, kPlaneCount> latches_{};
    std::array<std::uint8_t, 16> gc_{};
    std::uint8_t map_mask_ = 0x0F;
    std::uint8_t bit_mask_ = 0xFF;
    bool plain_write_ = true;  // derived from the write-path registers whenever one is written
    std::array<std::uint8_t, 16> palette_{};
    std::uint8_t border_ = 0;
    Damage damage_;
    GlyphCells glyph_cells_;
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// Decodes a PIC file piece by piece through the caller's window and puts the expanded bytes into
// the enabled display plane with the adapter's string operations: runs as fills, stretches of
// literal bytes as copies, gathered a plane at a time. One byte stands for 8 pixels of one plane,
// so there is no per-pixel work.
#include "picture/show_picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "picture/pic_format.h"
#include "platform/dos_file.h"
#include "platform/pc.h"

namespace picture {

namespace {

using platform::EgaAdapter;

constexpr std::uint16_t kPage1Start = 0x8000;
// The first byte of a plane goes to this line, one below the last shown line 349.
constexpr int kFirstLine = 350;

// The file as a stream of bytes taken from the window, one at a time or a stretch at once; the
// window is refilled with the next piece once its last byte has been taken. A piece shorter than
// the window is the file's end: once its bytes are taken the stream is exhausted, so no byte of
// an earlier piece is ever taken twice.
class PieceReader {
public:
    PieceReader(int handle, char* window) : handle_(handle), window_(window) {}

    bool take(std::uint8_t& byte) {
        if (next_ == filled_ && !refill()) return false;
        byte = static_cast<std::uint8_t>(window_[next_++]);
        return true;
    }

    // Little-endian.
    bool take_word(std::uint16_t& word) {
        std::uint8_t low = 0, high = 0;
        if (!take(low) || !take(high)) return false;
        word = static_cast<std::uint16_t>(low | (high << 8));
        return true;
    }

    bool skip(std::size_t count) {
        std::uint8_t ignored = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!take(ignored)) return false;
        }
        return true;
    }

    // The bytes of the window not taken yet, refilled first when none are left; none at the
    // stream's end. take_bytes(n) takes the first n of them.
    std::size_t untaken(const std::uint8_t*& bytes) {
        if (next_ == filled_ && !refill()) return 0;
        bytes = reinterpret_cast<const std::uint8_t*>(window_) + next_;
        return filled_ - next_;
    }
    void take_bytes(std::size_t count) { next_ += count; }

private:
    bool refill() {
        if (filled_ < kPictureWindowBytes) return false;
        filled_ = platform::dos_read(handle_, window_, kPictureWindowBytes);
        next_ = 0;
        return filled_ != 0;
    }

    int handle_;
    char* window_;
    // Both at the window's end: the first take reads the first piece.
    std::size_t filled_ = kPictureWindowBytes;
    std::size_t next_ = kPictureWindowBytes;
};

// Where the expanded bytes go: 80 bytes to a line, lines counted downwards from line 350 of the
// page. Offsets are 16-bit and wrap within the plane as the card's do. A plane's bytes are
// gathered in an image of the plane and go into display memory with the adapter's span copy once
// the plane is done or the file ends: a few string writes a plane rather than one for every run
// and stretch, with the same bytes at the same offsets and the same damage, since plain writes
// neither read the planes nor depend on what they replace.
class PlaneWriter {
public:
    PlaneWriter(EgaAdapter& ega, std::uint16_t page_start, std::uint8_t* image)
        : ega_(ega), page_start_(page_start), image_(image) {}

    // Planes 0-3 get map mask 1, 2, 4, 8; any later plane enables none, so its bytes change
    // nothing.
    void start_plane(int plane) {
        finish();
        enabled_ = plane < kPlaneCount;
        ega_.write_sequencer(EgaAdapter::kSeqMapMask,
                             enabled_ ? static_cast<std::uint8_t>(1u << plane) : 0x00);
        line_start_ = first_line_start();
        column_ = 0;
    }

    // `count` bytes of `value`. The whole lines of a run lie end to end in the plane (each line
    // 80 bytes below the one before), so one fill covers them.
    void put_run(std::uint8_t value, std::uint64_t count) {
        if (enabled_) put_bytes_ += count;
        if (column_ != 0) {
            const auto piece = static_cast<int>(std::min<std::uint64_t>(count, line_left()));
            if (enabled_) fill_image(at(), value, static_cast<std::size_t>(piece));
            advance(piece);
            count -= static_cast<std::uint64_t>(piece);
        }
        const std::uint64_t lines = count / kBytesPerLine;
        if (lines > 0) {
            const auto lowest =
                static_cast<std::uint16_t>(line_start_ - (lines - 1) * kBytesPerLine);
            if (enabled_) {
                fill_image(lowest, value,
                           static_cast<std::size_t>(std::min<std::uint64_t>(
                               lines * kBytesPerLine, EgaAdapter::kPlaneBytes)));
            }
            line_start_ = static_cast<std::uint16_t>(lowest - kBytesPerLine);
            count -= lines * kBytesPerLine;
        }
        if (count > 0) {
            if (enabled_) fill_image(at(), value, static_cast<std::size_t>(count));
            advance(static_cast<int>(count));
        }
    }

    // `count` bytes copied, a line's piece at a time.
    void put_span(const std::uint8_t* bytes, std::size_t count) {
        if (enabled_) put_bytes_ += count;
        while (count > 0) {
            const auto piece = static_cast<int>(std::min<std::size_t>(count, line_left()));
            if (enabled_) copy_to_image(at(), bytes, static_cast<std::size_t>(piece));
            advance(piece);
            bytes += piece;
            count -= static_cast<std::size_t>(piece);
        }
    }

    // Writes what the image holds of the current plane into display memory: the whole lines
    // put so far, which lie end to end below the first line's end, and the start of the line
    // after them.
    void finish() {
        const std::uint64_t lines = put_bytes_ / kBytesPerLine;
        const auto rest = static_cast<std::size_t>(put_bytes_ % kBytesPerLine);
        put_bytes_ = 0;
        if (lines * kBytesPerLine >= EgaAdapter::kPlaneBytes) {
            write_out(0, EgaAdapter::kPlaneBytes);
            return;
        }
        const std::uint16_t first = first_line_start();
        if (lines > 0) {
            write_out(static_cast<std::uint16_t>(first - (lines - 1) * kBytesPerLine),
                      static_cast<std::size_t>(lines * kBytesPerLine));
        }
        if (rest > 0) write_out(static_cast<std::uint16_t>(first - lines * kBytesPerLine), rest);
    }

private:
    std::uint16_t first_line_start() const {
        return static_cast<std::uint16_t>(page_start_ + kFirstLine * kBytesPerLine);
    }
    std::uint16_t at() const { return static_cast<std::uint16_t>(line_start_ + column_); }
    int line_left() const { return kBytesPerLine - column_; }
    void advance(int bytes) {
        column_ += bytes;
        if (column_ == kBytesPerLine) {
            column_ = 0;
            line_start_ = static_cast<std::uint16_t>(line_start_ - kBytesPerLine);
        }
    }

    // Offsets [at, at + count) of the image, wrapping at its end; count at most the plane.
    void fill_image(std::uint16_t at, std::uint8_t value, std::size_t count) {
        const std::size_t first = std::min<std::size_t>(count, EgaAdapter::kPlaneBytes - at);
        std::memset(image_ + at, value, first);
        if (count > first) std::memset(image_, value, count - first);
    }
    void copy_to_image(std::uint16_t at, const std::uint8_t* bytes, std::size_t count) {
        const std::size_t first = std::min<std::size_t>(count, EgaAdapter::kPlaneBytes - at);
        std::memcpy(image_ + at, bytes, first);
        if (count > first) std::memcpy(image_, bytes + first, count - first);
    }
    // The cells whose bytes the picture covers no longer show a glyph the program drew.
    void write_out(std::uint16_t at, std::size_t count) {
        const std::size_t first = std::min<std::size_t>(count, EgaAdapter::kPlaneBytes - at);
        ega_.write_span(at, image_ + at, first);
        ega_.glyph_cells().cover_bytes(at, first);
        if (count > first) {
            ega_.write_span(0, image_, count - first);
            ega_.glyph_cells().cover_bytes(0, count - first);
        }
    }

    EgaAdapter& ega_;
    std::uint16_t page_start_;
    std::uint8_t* image_;
    std::uint16_t line_start_ = 0;
    int column_ = 0;
    bool enabled_ = false;
    std::uint64_t put_bytes_ = 0;  // of the current plane, while it is enabled
};

// How many of `bytes` (the first is not the marker) come before the next marker. Most stretches
// are short, so they are looked through eight bytes at a time in a 64-bit word: a byte equal to
// the marker is a zero byte of the word XOR eight markers, and the lowest zero byte is found
// without a branch for each byte.
std::size_t literal_stretch(const std::uint8_t* bytes, std::size_t count, std::uint8_t marker) {
    std::size_t stretch = 1;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        const std::uint64_t markers = kOnes * marker;
        for (; stretch + 8 <= count; stretch += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + stretch, sizeof word);
            const std::uint64_t x = word ^ markers;
            const std::uint64_t zero_bytes = (x - kOnes) & ~x & (kOnes << 7);
            if (zero_bytes != 0) {
                return stretch + static_cast<std::size_t>(std::countr_zero(zero_bytes) / 8);
            }
        }
    }
    while (stretch < count && bytes[stretch] != marker) ++stretch;
    return stretch;
}

enum class BlockEnd { complete, file_ended };

// One block: its 5-byte header, then items until its unpacked length has been written (a run is
// cut there) or a run leaves the packed bytes overdrawn. The stream stays wherever decoding
// stopped; the packed length is not used to skip ahead.
BlockEnd decode_block(PieceReader& in, PlaneWriter& out) {
    std::uint16_t packed_length = 0, unpacked_length = 0;
    std::uint8_t marker = 0;
    if (!in.take_word(packed_length) || !in.take_word(unpacked_length) || !in.take(marker)) {
        return BlockEnd::file_ended;
    }
    long packed_left = static_cast<long>(packed_length) - static_cast<long>(kBlockHeaderBytes);
    // The block is complete at the byte that brings `written` to the unpacked length; a length
    // of 0 is reached only when the 32-bit count wraps.
    std::uint32_t written = 0;
    const auto left = [&] {
        return std::uint64_t{static_cast<std::uint32_t>(unpacked_length - written - 1u)} + 1;
    };
    for (;;) {
        const std::uint8_t* bytes = nullptr;
        const std::size_t untaken = in.untaken(bytes);
        if (untaken == 0) return BlockEnd::file_ended;
        if (bytes[0] != marker) {
            std::size_t stretch = literal_stretch(bytes, untaken, marker);
            const std::uint64_t until_complete = left();
            const bool completes = stretch >= until_complete;
            if (completes) stretch = static_cast<std::size_t>(until_complete);
            out.put_span(bytes, stretch);
            in.take_bytes(stretch);
            packed_left -= static_cast<long>(stretch);
            written += static_cast<std::uint32_t>(stretch);
            if (completes) return BlockEnd::complete;
            continue;
        }
        in.take_bytes(1);
        --packed_left;
        std::uint8_t short_count = 0;
        if (!in.take(short_count)) return BlockEnd::file_ended;
        --packed_left;
        std::uint32_t count = short_count;
        if (short_count == 0) {
            std::uint16_t long_count = 0;
            if (!in.take_word(long_count)) return BlockEnd::file_ended;
            packed_left -= 2;
            count = long_count;
        }
        std::uint8_t value = 0;
        if (!in.take(value)) return BlockEnd::file_ended;
        --packed_left;
        // A 16-bit count of 0 still writes the value once.
        if (count == 0) count = 1;
        const std::uint64_t until_complete = left();
        if (count >= until_complete) {
            out.put_run(value, until_complete);
            return BlockEnd::complete;
        }
        out.put_run(value, count);
        written += count;
        if (packed_left < 0) return BlockEnd::complete;
    }
}

// Palette, block count, then the blocks: B = N / 4 to a plane, later blocks to no plane.
void draw_picture(PieceReader& in, EgaAdapter& ega, std::uint16_t page_start) {
    if (!in.skip(kHeaderBytes)) return;
    std::array<std::uint8_t, kPaletteBytes + 1> palette{};  // the last byte is the border
    for (std::size_t i = 0; i < kPaletteBytes; ++i) {
        if (!in.take(palette[i])) return;
    }
    platform::VideoBios& bios = platform::pc().video_bios();
    bios.set_all_palette(palette.data());
    bios.set_border(0);

    std::uint16_t block_count = 0;
    if (!in.take_word(block_count)) return;
    const int blocks_per_plane = block_count / kPlaneCount;

    // Plain byte writes: each byte replaces the 8 bits at its offset in the enabled plane.
    ega.write_graphics(EgaAdapter::kGcBitMask, 0xFF);
    ega.write_graphics(EgaAdapter::kGcMode, 0x00);
    ega.write_graphics(EgaAdapter::kGcDataRotate, 0x00);
    ega.write_graphics(EgaAdapter::kGcSetReset, 0x00);
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x00);

    static std::array<std::uint8_t, EgaAdapter::kPlaneBytes> image;
    PlaneWriter out(ega, page_start, image.data());
    int plane = 0;
    out.start_plane(plane);
    int budget = blocks_per_plane;
    for (int block = 0; block < block_count; ++block) {
        if (decode_block(in, out) == BlockEnd::file_ended) break;
        --budget;
        if (budget <= 0 && block + 1 < block_count) {
            out.start_plane(++plane);
            budget = blocks_per_plane;
        }
    }
    out.finish();
}

void restore_write_state(EgaAdapter& ega) {
    ega.write_graphics(EgaAdapter::kGcBitMask, 0xFF);
    ega.write_graphics(EgaAdapter::kGcMode, 0x00);
    ega.write_graphics(EgaAdapter::kGcDataRotate, 0x00);
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x00);
    ega.write_sequencer(EgaAdapter::kSeqMapMask, 0xFF);
}

}  // namespace

void show_picture(char* buffer, std::uint16_t page) {
    const std::uint16_t page_start = page != 0 ? kPage1Start : 0;
    const int handle = platform::dos_open_read(buffer);
    if (handle == platform::kNoFile) return;
    EgaAdapter& ega = platform::pc().ega();
    PieceReader in(handle, buffer);
    draw_picture(in, ega, page_start);
    platform::dos_close(handle);
    restore_write_state(ega);
}

}  // namespace picture

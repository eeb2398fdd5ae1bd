// SPDX-License-Identifier: MIT
#include "platform/host/shared/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/host/shared/page_stretch.h"

namespace platform {

namespace {

// Builds a whole PNG in memory and writes it to disk in one go. Each public writer first makes
// packed rows, every row led by a zero filter byte, then hands them to write_file with the
// matching bit depth, colour type and palette. write_file deflates the rows and wraps header,
// palette and data with chunk, which relies on put32 for the big-endian numbers PNG wants. A
// failed deflate, open, write or close comes back as false.
void put32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// The length counts the data alone, while the CRC covers the four type letters and the data but
// not the length. The empty IEND therefore still carries a CRC over its name.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

constexpr int kPaletteBits = 4;
constexpr int kRgbBits = 8;
constexpr char kPaletteColour = 3;
constexpr char kRgbColour = 2;

// The rows (each behind its filter byte) deflated into a PNG file; `palette` holds 16 colours,
// or none for an RGB image.
bool write_file(const char* path, int width, int height, int bit_depth, char colour_type,
                const std::vector<Rgb32>& palette, const std::vector<unsigned char>& raw) {
    // compressBound gives the largest size the deflated rows can reach; compress2 then lowers
    // packed_size to the bytes really used, and only that many go into IDAT.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        return false;
    }

    std::string file("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header += static_cast<char>(bit_depth);
    header += colour_type;
    // The explicit length is needed: read as a C string, the literal would end at its first zero
    // byte and leave the header 10 bytes long instead of 13.
    header += std::string("\x00\x00\x00", 3);  // deflate, no filter, no interlace
    chunk(file, "IHDR", header);
    // PNG wants the palette ahead of the image data. An empty one marks an RGB image, which gets
    // no PLTE.
    if (!palette.empty()) {
        std::string entries;
        for (const Rgb32 colour : palette) {
            entries += static_cast<char>(colour >> 16);
            entries += static_cast<char>(colour >> 8);
            entries += static_cast<char>(colour);
        }
        chunk(file, "PLTE", entries);
    }
    chunk(file, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packed_size));
    chunk(file, "IEND", "");

    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose comes first so that the file is closed even after a short write, and its result
    // counts because buffered bytes may only be written out here.
    return std::fclose(out) == 0 && written;
}

// Lines 0-349 of page 0 as PNG rows of 4-bit indices, each behind its filter byte.
constexpr std::size_t kPageRowBytes = 1 + EgaAdapter::kWidth / 2;  // two pixels a byte, left high

std::vector<unsigned char> page_rows(const EgaAdapter& ega) {
    std::vector<unsigned char> raw(static_cast<std::size_t>(EgaAdapter::kVisibleLines) *
                                   kPageRowBytes);
    unsigned char* out = raw.data();
    for (int line = 0; line < EgaAdapter::kVisibleLines; ++line) {
        *out++ = 0;  // no filter
        for (int column = 0; column < EgaAdapter::kBytesPerLine; ++column) {
            const int at = line * EgaAdapter::kBytesPerLine + column;
            // Eight indices, one a byte, paired into four bytes of two 4-bit pixels, the left
            // one in the high nibble.
            const std::uint64_t indices = pixel_indices(ega.plane(0)[at], ega.plane(1)[at],
                                                        ega.plane(2)[at], ega.plane(3)[at]);
            constexpr std::uint64_t kLowNibbles = 0x000F000F000F000Fu;
            const std::uint64_t pairs =
                ((indices & kLowNibbles) << 4) | ((indices >> 8) & kLowNibbles);
            // The leftmost pixel sits in the lowest byte of indices, so the 16-bit groups go out
            // from the bottom up. Pixels 3 and 10 arrive as 0x0A03 and leave as the byte 0x3A.
            for (int i = 0; i < 4; ++i) *out++ = static_cast<unsigned char>(pairs >> (16 * i));
        }
    }
    return raw;
}

std::vector<Rgb32> page_palette(const EgaAdapter& ega) {
    const auto colours = current_colours(ega);
    return std::vector<Rgb32>(colours.begin(), colours.end());
}

}  // namespace

bool write_page_png(const char* path, const EgaAdapter& ega) {
    return write_file(path, EgaAdapter::kWidth, EgaAdapter::kVisibleLines, kPaletteBits,
                      kPaletteColour, page_palette(ega), page_rows(ega));
}

bool write_stretched_page_png(const char* path, const EgaAdapter& ega) {
    const std::vector<unsigned char> page = page_rows(ega);
    std::vector<unsigned char> stretched(static_cast<std::size_t>(kStretchedLines) * kPageRowBytes);
    // The filter bytes are copied along with their rows. That works because filter 0 does not
    // refer to the row above, so a repeated row decodes to the same pixels.
    stretch_page_lines(page.data(), kPageRowBytes, stretched.data());
    return write_file(path, kStretchedWidth, kStretchedLines, kPaletteBits, kPaletteColour,
                      page_palette(ega), stretched);
}

bool write_png(const char* path, const std::uint32_t* pixels, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Rgb32> palette;
    std::vector<unsigned char> indices(count);
    // The loop ends early once a 17th colour has joined the palette; the indices are then
    // incomplete, but the RGB path does not use them.
    for (std::size_t i = 0; i < count && palette.size() <= 16; ++i) {
        const Rgb32 colour = pixels[i] & 0x00FFFFFFu;
        std::size_t index = 0;
        while (index < palette.size() && palette[index] != colour) ++index;
        if (index == palette.size()) palette.push_back(colour);
        indices[i] = static_cast<unsigned char>(index);
    }
    std::vector<unsigned char> raw;
    if (palette.size() <= 16) {
        const std::size_t row_bytes = (static_cast<std::size_t>(width) + 1) / 2;
        // Zero filling sets the filter bytes and lets the nibbles be ORed in. A width of 5 gives 3
        // bytes a row, the last low nibble staying 0.
        raw.assign(static_cast<std::size_t>(height) * (1 + row_bytes), 0);
        for (int y = 0; y < height; ++y) {
            unsigned char* row = raw.data() + static_cast<std::size_t>(y) * (1 + row_bytes) + 1;
            for (int x = 0; x < width; ++x) {
                const unsigned char index = indices[static_cast<std::size_t>(y) * width + x];
                row[x / 2] |= static_cast<unsigned char>(x % 2 == 0 ? index << 4 : index);
            }
        }
        // Entries beyond the colours found become black, filling all 16 that a 4-bit index can
        // name.
        palette.resize(16, 0);
        return write_file(path, width, height, kPaletteBits, kPaletteColour, palette, raw);
    }
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
        }
    }
    return write_file(path, width, height, kRgbBits, kRgbColour, {}, raw);
}

}  // namespace platform

// SPDX-License-Identifier: MIT
// The PIC encoder: header, palette, then each plane as run-length-coded blocks.
#include "picture/pic_writer.h"

#include <algorithm>
#include <cstdio>

#include "picture/pic_format.h"

namespace picture {

namespace {

constexpr std::size_t kShortRunMax = 255;
constexpr std::size_t kMinPackedRun = 4;

void put_word(std::vector<std::uint8_t>& out, std::uint16_t word) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void put_header(std::vector<std::uint8_t>& out, const PlanarImage& image) {
    put_word(out, kIdentification);
    put_word(out, kWidth);
    put_word(out, kHeight);
    put_word(out, 0);
    put_word(out, 0);
    out.push_back(kFourPlanesOfOneBit);
    out.push_back(kPaletteFlag);
    out.push_back(kVideoModeEga640x350);
    put_word(out, kPaletteTypeEga);
    put_word(out, static_cast<std::uint16_t>(kPaletteBytes));
    for (std::uint8_t value : image.palette) out.push_back(value & 0x3F);
}

// The loader puts a plane's first stored line on line 350, below the shown page, and each
// further one a line higher, so the 350th lands on line 1. Storing image line 0 first and then
// lines 349 down to 1 therefore shows lines 1-349 where the image has them; line 0 goes to the
// hidden line. (Readers that put the first stored line on line 349 show the image one line
// higher, with the blank line 0 at the bottom.)
std::vector<std::uint8_t> stored_plane(std::vector<std::uint8_t> plane) {
    plane.resize(kPlaneBytes);  // a short plane reads as colour 0, a long one is cut
    std::vector<std::uint8_t> stored;
    stored.reserve(kPlaneBytes);
    auto append_line = [&](int line) {
        const auto start = plane.begin() + static_cast<std::ptrdiff_t>(line) * kBytesPerLine;
        stored.insert(stored.end(), start, start + kBytesPerLine);
    };
    append_line(0);
    for (int line = kHeight - 1; line >= 1; --line) append_line(line);
    return stored;
}

std::uint8_t least_used_byte(const std::uint8_t* data, std::size_t size) {
    std::array<std::size_t, 256> uses{};
    for (std::size_t i = 0; i < size; ++i) ++uses[data[i]];
    std::size_t best = 0;
    for (std::size_t value = 1; value < uses.size(); ++value) {
        if (uses[value] < uses[best]) best = value;
    }
    return static_cast<std::uint8_t>(best);
}

void put_run(std::vector<std::uint8_t>& out, std::uint8_t marker, std::size_t count,
             std::uint8_t value) {
    out.push_back(marker);
    if (count <= kShortRunMax) {
        out.push_back(static_cast<std::uint8_t>(count));
    } else {
        out.push_back(0);
        put_word(out, static_cast<std::uint16_t>(count));
    }
    out.push_back(value);
}

// One block of at most 28000 unpacked bytes, so every count fits 16 bits and the packed length
// (at most three bytes for each marker byte, one for any other) does too.
void put_block(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size) {
    const std::uint8_t marker = least_used_byte(data, size);
    const std::size_t header_at = out.size();
    out.resize(out.size() + kBlockHeaderBytes);
    for (std::size_t i = 0; i < size;) {
        std::size_t run = 1;
        while (i + run < size && data[i + run] == data[i]) ++run;
        if (run >= kMinPackedRun || data[i] == marker) {
            put_run(out, marker, run, data[i]);
        } else {
            out.insert(out.end(), data + i, data + i + run);
        }
        i += run;
    }
    const std::size_t packed = out.size() - header_at;
    out[header_at] = static_cast<std::uint8_t>(packed & 0xFF);
    out[header_at + 1] = static_cast<std::uint8_t>(packed >> 8);
    out[header_at + 2] = static_cast<std::uint8_t>(size & 0xFF);
    out[header_at + 3] = static_cast<std::uint8_t>(size >> 8);
    out[header_at + 4] = marker;
}

}  // namespace

std::vector<std::uint8_t> encode_pic(const PlanarImage& image, int blocks_per_plane) {
    blocks_per_plane = std::clamp(blocks_per_plane, 1, kMaxBlocksPerPlane);
    std::vector<std::uint8_t> out;
    put_header(out, image);
    put_word(out, static_cast<std::uint16_t>(blocks_per_plane * kPlaneCount));
    const auto blocks = static_cast<std::size_t>(blocks_per_plane);
    for (const auto& plane : image.planes) {
        const std::vector<std::uint8_t> stored = stored_plane(plane);
        // Block k covers bytes [k * size / blocks, (k + 1) * size / blocks).
        for (std::size_t k = 0; k < blocks; ++k) {
            const std::size_t begin = k * kPlaneBytes / blocks;
            const std::size_t end = (k + 1) * kPlaneBytes / blocks;
            put_block(out, stored.data() + begin, end - begin);
        }
    }
    return out;
}

bool write_pic(const char* path, const PlanarImage& image) {
    const std::vector<std::uint8_t> bytes = encode_pic(image);
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace picture

// SPDX-License-Identifier: MIT
// One IDAT chunk, no filters: the icons are small.
#include "tools/iconmaker/rgba_png.h"

#include <zlib.h>

#include <cstdio>
#include <string>

namespace iconmaker {

namespace {

// Big-endian, as PNG stores lengths, dimensions and checksums: 640 (0x280) goes out as 00 00 02
// 80.
void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
}

// The length counts `data` alone, while the CRC covers the type and the data, so both are joined
// in `body` first. `type` must have at least four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

}  // namespace

bool write_rgba_png(const char* path, const std::vector<std::uint32_t>& pixels, int width,
                    int height) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * width));
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            // The shifts pick red, green, blue, then alpha: 0xFF102030 becomes the bytes 10 20 30
            // FF.
            for (int shift : {16, 8, 0, 24}) raw += static_cast<char>(p >> shift);
        }
    }
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  9) != Z_OK) {
        return false;
    }
    // `packed` was sized for the worst case; compress2 has since set `packed_size` to the length
    // really used.
    packed.resize(packed_size);

    std::string file("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", "");

    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closing comes first so that it happens even after a short write; its result counts because
    // buffered bytes may reach the disk only then.
    return std::fclose(out) == 0 && written;
}

}  // namespace iconmaker

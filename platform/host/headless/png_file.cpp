/*
 * Builds a complete PNG image in memory and then writes it to disk in one call. The pixels become
 * rows of RGB bytes, zlib packs them, and each part is framed as a chunk with its length and
 * checksum. The output file is opened only after packing has succeeded, so a compression failure
 * leaves an existing file as it was.
 */
#include "platform/host/headless/png_file.h"

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

namespace {

// Most significant byte first, the order PNG requires on any machine: 640 is 0x280 and goes out as
// 00 00 02 80.
void put32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// The length counts `data` alone, while the checksum covers the type and the data. `type` must
// have at least four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

}  // namespace

bool write_png(const char* path, const std::uint32_t* pixels, int width, int height) {
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[y * width + x];
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
        }
    }
    // The size starts as the worst case for the buffer; compress2 replaces it with the real
    // length, which IDAT then uses.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) !=
        Z_OK) {
        return false;
    }

    std::string file("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header +=
        std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, deflate, no filter, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packed_size));
    chunk(file, "IEND", "");

    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closing flushes what is still buffered, so its result counts too; it comes first so that a
    // short write still closes the file.
    return std::fclose(out) == 0 && written;
}

}  // namespace platform

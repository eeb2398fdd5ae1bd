// SPDX-License-Identifier: MIT
// The PNG writer, read back with zlib: the page as 4-bit indices with the current palette, and
// 32-bit frames as indices when they have at most 16 colours and as RGB otherwise, every pixel
// as it was.
#include "platform/host/shared/png_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/host/shared/page_stretch.h"

namespace {

using platform::EgaAdapter;

// PNG stores its numbers with the highest byte first: 00 00 02 80 gives 640. The cast to unsigned
// char keeps bytes from 0x80 up from being sign-extended over the bytes before them. The caller
// must make sure that four bytes exist at the offset.
std::uint32_t be32(const std::string& s, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(s[at + i]);
    return value;
}

// For an RGB image the palette and indices stay empty, while pixels is filled for both kinds, so a
// test can compare colours without asking how they were stored.
struct Png {
    std::uint32_t width = 0, height = 0;
    int bit_depth = 0, colour_type = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<int> indices;            // palette images only
    std::vector<std::uint32_t> pixels;   // 0xRRGGBB
};

// Reads what the writer writes (no filters, no interlace), checking every chunk's CRC.
Png read_png(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    const std::string file = contents.str();
    Png png;
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    std::map<std::string, std::string> chunks;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so fewer than 12 bytes
    // left cannot hold another one.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = be32(file, at);
        // The CRC covers the type and the data but not the length, so the two are cut out
        // together.
        const std::string body = file.substr(at + 4, 4 + length);
        EXPECT_EQ(be32(file, at + 8 + length), crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                     static_cast<uInt>(body.size())));
        // Appending joins chunks of the same type, as the format asks for IDAT: its pieces form
        // one zlib stream however they are split.
        chunks[body.substr(0, 4)] += body.substr(4);
        at += 12 + length;
    }
    EXPECT_EQ(chunks.count("IEND"), 1u);
    const std::string& header = chunks["IHDR"];
    // Without a full header the sizes stay 0, and the callers' size checks then fail.
    if (header.size() != 13) return png;
    png.width = be32(header, 0);
    png.height = be32(header, 4);
    png.bit_depth = static_cast<unsigned char>(header[8]);
    png.colour_type = static_cast<unsigned char>(header[9]);
    const std::string& entries = chunks["PLTE"];
    // The zero byte put in front turns three palette bytes into a number be32 can read,
    // 0x00RRGGBB.
    for (std::size_t i = 0; i + 3 <= entries.size(); i += 3)
        png.palette.push_back(be32(std::string(1, '\0') + entries.substr(i, 3), 0));

    const bool indexed = png.colour_type == 3;
    // Indexed rows are taken as 4 bits a pixel, rounded up to whole bytes: 7 pixels need 4 bytes
    // and 640 need 320. RGB rows take 3 bytes a pixel.
    const std::size_t row_bytes = indexed ? (png.width + 1) / 2 : 3 * png.width;
    // The extra byte in each row is the filter type that PNG puts before the pixels.
    std::vector<unsigned char> raw(png.height * (1 + row_bytes));
    // uncompress reads this as the room available and overwrites it with the size produced. Too
    // much data makes it return an error, and too little shows in the size comparison after it.
    uLongf raw_size = raw.size();
    const std::string& packed = chunks["IDAT"];
    EXPECT_EQ(uncompress(raw.data(), &raw_size, reinterpret_cast<const Bytef*>(packed.data()),
                         static_cast<uLong>(packed.size())),
              Z_OK);
    EXPECT_EQ(raw_size, raw.size());
    for (std::uint32_t y = 0; y < png.height; ++y) {
        const unsigned char* row = raw.data() + y * (1 + row_bytes);
        // Filter 0 means that the row's bytes are stored unchanged; with another filter the pixels
        // read below would be wrong.
        EXPECT_EQ(row[0], 0) << "filter of line " << y;
        for (std::uint32_t x = 0; x < png.width; ++x) {
            if (indexed) {
                // The left pixel of a pair is in the high half of the byte: 0x5A holds index 5,
                // then index 10.
                const int index = x % 2 == 0 ? row[1 + x / 2] >> 4 : row[1 + x / 2] & 0x0F;
                png.indices.push_back(index);
                // An index beyond the palette gets a value above 0xFFFFFF, which no masked colour
                // can equal, so the pixel comparison fails instead of reading out of range.
                png.pixels.push_back(
                    index < static_cast<int>(png.palette.size()) ? png.palette[index] : 0xDEADBEEF);
            } else {
                const unsigned char* p = row + 1 + 3 * x;
                png.pixels.push_back(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
            }
        }
    }
    return png;
}

TEST(PagePng, HoldsTheCurrentPaletteAndEveryPixelsColourIndex) {
    auto ega = std::make_unique<EgaAdapter>();
    // The fixed seed gives the same page on every run, so a failure can be repeated.
    std::mt19937 noise(3);
    for (int p = 0; p < EgaAdapter::kPlaneCount; ++p) {
        // The map mask lets a write reach plane p alone. Each plane thus gets its own noise, and
        // the pixels, whose four index bits come from the four planes, are not limited to 0 and
        // 15.
        ega->write_sequencer(EgaAdapter::kSeqMapMask, static_cast<std::uint8_t>(1 << p));
        for (int at = 0; at < EgaAdapter::kVisibleLines * EgaAdapter::kBytesPerLine; ++at)
            ega->write(static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(noise()));
    }
    // Sixteen different values, from 63 down to 48, make a swapped or missing palette entry show.
    for (int i = 0; i < 16; ++i) ega->set_palette_register(i, static_cast<std::uint8_t>(63 - i));
    const std::string path = ::testing::TempDir() + "page.png";
    ASSERT_TRUE(platform::write_page_png(path.c_str(), *ega));

    const Png png = read_png(path);
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 350u);
    EXPECT_EQ(png.bit_depth, 4);
    EXPECT_EQ(png.colour_type, 3);
    const auto colours = platform::current_colours(*ega);
    ASSERT_EQ(png.palette.size(), 16u);
    // The mask drops the top byte of the adapter's colours, which a PNG palette entry has no room
    // for.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(png.palette[i], colours[i] & 0xFFFFFF) << i;
    ASSERT_EQ(png.indices.size(), 640u * 350u);
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(png.indices[y * 640 + x], platform::pixel_index(*ega, x, y)) << x << "," << y;
    }
}

TEST(PagePng, StretchedToFourByThreeRepeatsThePageLinesUnderEachLinesMiddle) {
    auto ega = std::make_unique<EgaAdapter>();
    std::mt19937 noise(5);
    for (int p = 0; p < EgaAdapter::kPlaneCount; ++p) {
        ega->write_sequencer(EgaAdapter::kSeqMapMask, static_cast<std::uint8_t>(1 << p));
        for (int at = 0; at < EgaAdapter::kVisibleLines * EgaAdapter::kBytesPerLine; ++at)
            ega->write(static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(noise()));
    }
    ega->set_palette_register(3, 0x2A);
    const std::string path = ::testing::TempDir() + "stretched.png";
    ASSERT_TRUE(platform::write_stretched_page_png(path.c_str(), *ega));

    const Png png = read_png(path);
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 480u);
    EXPECT_EQ(png.bit_depth, 4);
    const auto colours = platform::current_colours(*ega);
    ASSERT_EQ(png.palette.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(png.palette[i], colours[i] & 0xFFFFFF) << i;
    ASSERT_EQ(png.indices.size(), 640u * 480u);
    for (int y = 0; y < 480; ++y) {
        const int line = platform::page_line_of_stretched(y);
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(png.indices[y * 640 + x], platform::pixel_index(*ega, x, line))
                << x << "," << y;
        }
    }
}

// The cases with 16 and 17 colours stand on both sides of the limit: the first still fits 4-bit
// indices, the second has to become 8-bit RGB, colour type 2.
TEST(FramePng, IsIndexedUpToSixteenColoursAndKeepsEveryPixel) {
    struct Case {
        int width, height, colours, bit_depth, colour_type;
    };
    const Case cases[] = {
        {640, 350, 3, 4, 3},
        {7, 3, 16, 4, 3},  // an odd width leaves half of each line's last byte unused
        {640, 350, 17, 8, 2},
    };
    for (const Case& c : cases) {
        // The fill below steps through the colours by 7, which shares no factor with 3, 16 or 17,
        // so even the 21 pixels of the small frame use all 16. The largest multiple, 16 * 0x0A0B0C
        // = 0xA0B0C0, stays within 24 bits and leaves the top byte 0xFF.
        std::vector<std::uint32_t> frame(static_cast<std::size_t>(c.width) * c.height);
        for (std::size_t i = 0; i < frame.size(); ++i)
            frame[i] = 0xFF000000u | static_cast<std::uint32_t>((i * 7 % c.colours) * 0x0A0B0C);
        // The cases write to one name in turn, so a write must replace the previous picture
        // completely.
        const std::string path = ::testing::TempDir() + "frame.png";
        ASSERT_TRUE(platform::write_png(path.c_str(), frame.data(), c.width, c.height));

        const Png png = read_png(path);
        EXPECT_EQ(png.width, static_cast<std::uint32_t>(c.width)) << c.colours;
        EXPECT_EQ(png.height, static_cast<std::uint32_t>(c.height)) << c.colours;
        EXPECT_EQ(png.bit_depth, c.bit_depth) << c.colours;
        EXPECT_EQ(png.colour_type, c.colour_type) << c.colours;
        ASSERT_EQ(png.pixels.size(), frame.size()) << c.colours;
        // The frame's top byte is masked off because the file keeps only red, green and blue.
        for (std::size_t i = 0; i < frame.size(); ++i)
            ASSERT_EQ(png.pixels[i], frame[i] & 0xFFFFFF) << c.colours << " colours, pixel " << i;
    }
}

}  // namespace

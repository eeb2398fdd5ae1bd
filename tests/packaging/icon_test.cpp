// SPDX-License-Identifier: MIT
// The icon maker's scaling and its PNG files: the rectangle keeps the shape it has on the 4:3
// screen, every frame pixel counts by the part of an icon pixel it covers, and nothing outside the
// rectangle reaches the icon. The icons' rectangle is the shipped splash picture's outer frame.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/pc.h"
#include "tests/picture/pic_test_files.h"
#include "tools/iconmaker/icon_scaler.h"
#include "tools/iconmaker/rgba_png.h"
#include "tools/picmaker/splash_picture.h"

namespace {

using iconmaker::PixelRect;
using iconmaker::scale_to_icon;

constexpr int kFrameWidth = 640;
constexpr int kFrameLines = 350;
constexpr std::uint32_t kRed = 0xFFAA0000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

// A frame of red with the rectangle painted by `paint` (x, y) -> colour.
template <typename Paint>
std::vector<std::uint32_t> frame_with(PixelRect rect, Paint paint) {
    std::vector<std::uint32_t> frame(kFrameWidth * kFrameLines, kRed);
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) frame[y * kFrameWidth + x] = paint(x, y);
    }
    return frame;
}

unsigned alpha(std::uint32_t pixel) { return pixel >> 24; }

struct ShapeCase {
    const char* shape;
    int width, lines;  // 35 lines show as tall as 48 pixels are wide
    int first_column, last_column, first_row, last_row;  // the opaque part of a 16-pixel icon
};

class IconShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(IconShape, FillsTheSquareAsTheScreenShowsTheRectangle) {
    const ShapeCase& c = GetParam();
    const PixelRect rect{100, 50, 100 + c.width - 1, 50 + c.lines - 1};
    const auto icon =
        scale_to_icon(frame_with(rect, [](int, int) { return kWhite; }).data(), rect, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inside =
                x >= c.first_column && x <= c.last_column && y >= c.first_row && y <= c.last_row;
            EXPECT_EQ(icon[y * 16 + x], inside ? kWhite : 0u) << c.shape << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, IconShape,
                         ::testing::Values(ShapeCase{"SquareOnScreen", 48, 35, 0, 15, 0, 15},
                                           ShapeCase{"Upright", 24, 35, 4, 11, 0, 15},
                                           ShapeCase{"Wide", 96, 35, 0, 15, 4, 11}),
                         [](const auto& test) { return std::string(test.param.shape); });

TEST(IconScaler, AveragesThePixelsUnderEachIconPixel) {
    // Columns of black and white, three frame pixels to an icon pixel across and down.
    const PixelRect rect{0, 0, 47, 34};
    const auto frame = frame_with(rect, [](int x, int) { return x % 2 ? kWhite : kBlack; });
    const auto icon = scale_to_icon(frame.data(), rect, 16);
    for (std::uint32_t pixel : icon) {
        EXPECT_EQ(alpha(pixel), 0xFFu);
        // Each icon pixel holds three columns: two of one colour and one of the other.
        const unsigned red = (pixel >> 16) & 0xFF;
        EXPECT_TRUE(red == 85 || red == 170) << std::hex << pixel;
    }
}

TEST(IconScaler, GivesAnEdgePixelThePartOfItThatIsCovered) {
    // Shown 40 x 48 in a square of 16: 13 1/3 pixels wide from 1 1/3, so the first column of the
    // picture covers two thirds of icon column 1 and the last one a third of column 14.
    const PixelRect rect{10, 10, 49, 44};
    const auto icon =
        scale_to_icon(frame_with(rect, [](int, int) { return kWhite; }).data(), rect, 16);
    EXPECT_EQ(alpha(icon[8 * 16 + 0]), 0u);
    EXPECT_EQ(alpha(icon[8 * 16 + 1]), 170u);
    EXPECT_EQ(icon[8 * 16 + 1] & 0xFFFFFF, 0xFFFFFFu);  // the colour is not darkened by the edge
    EXPECT_EQ(alpha(icon[8 * 16 + 7]), 255u);
    EXPECT_EQ(alpha(icon[8 * 16 + 14]), 170u);
    EXPECT_EQ(alpha(icon[8 * 16 + 15]), 0u);
}

TEST(IconScaler, TakesNothingFromOutsideTheRectangle) {
    const PixelRect rect{195, 85, 444, 320};
    const auto frame = frame_with(rect, [](int x, int y) { return (x + y) % 3 ? kWhite : kBlack; });
    for (int size : {16, 48, 256}) {
        for (std::uint32_t pixel : scale_to_icon(frame.data(), rect, size)) {
            if (alpha(pixel) == 0) continue;
            EXPECT_EQ((pixel >> 16) & 0xFF, pixel & 0xFF) << "red leaked in at size " << size;
        }
    }
}

// The build cuts the icons along this rectangle of b_cross.pic. When the splash picture's layout
// moves, the cut must move with it, or the icons lose the frame or show the black around it.
TEST(SplashIcon, IsCutAlongTheShippedSplashPicturesOuterFrame) {
    constexpr int kCut[] = {VELDRAN_SPLASH_FRAME};
    const PixelRect rect{kCut[0], kCut[1], kCut[2], kCut[3]};
    const picmaker::SplashLayout layout = picmaker::splash_layout();
    EXPECT_EQ(rect.left, layout.frame.x1);
    EXPECT_EQ(rect.top, layout.frame.y1);
    EXPECT_EQ(rect.right, layout.frame.x2);
    EXPECT_EQ(rect.bottom, layout.frame.y2);
    for (const picmaker::SplashTablet& placed : layout.tablets) {
        EXPECT_TRUE(placed.label.x1 > rect.left && placed.label.x2 < rect.right &&
                    placed.label.y1 > rect.top && placed.label.y2 < rect.bottom)
            << placed.tablet->spirit_name << " is cut off the icon";
    }

    platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
    test_picture::show(VELDRAN_RUN_DIR "/b_cross.pic");
    const platform::EgaAdapter& ega = platform::pc().ega();
    constexpr int kFrameBrown = 6;
    for (int x = rect.left; x <= rect.right; ++x) {
        ASSERT_EQ(platform::pixel_index(ega, x, rect.top), kFrameBrown) << "top, x " << x;
        ASSERT_EQ(platform::pixel_index(ega, x, rect.bottom), kFrameBrown) << "bottom, x " << x;
        ASSERT_EQ(platform::pixel_index(ega, x, rect.top - 1), 0) << "above, x " << x;
        ASSERT_EQ(platform::pixel_index(ega, x, rect.bottom + 1), 0) << "below, x " << x;
    }
    for (int y = rect.top; y <= rect.bottom; ++y) {
        ASSERT_EQ(platform::pixel_index(ega, rect.left, y), kFrameBrown) << "left, y " << y;
        ASSERT_EQ(platform::pixel_index(ega, rect.right, y), kFrameBrown) << "right, y " << y;
        ASSERT_EQ(platform::pixel_index(ega, rect.left - 1, y), 0) << "left of it, y " << y;
        ASSERT_EQ(platform::pixel_index(ega, rect.right + 1, y), 0) << "right of it, y " << y;
    }
}

std::uint32_t be32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) << 24 |
                                      static_cast<unsigned char>(bytes[at + 1]) << 16 |
                                      static_cast<unsigned char>(bytes[at + 2]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 3]));
}

TEST(RgbaPng, WritesEveryPixelWithItsAlpha) {
    const std::vector<std::uint32_t> pixels{0xFF102030, 0x80405060, 0x00000000,
                                            0x7FFFFFFF, 0x01020304, 0xFE0A0B0C};
    const std::string path = ::testing::TempDir() + "rgba_png_test.png";
    ASSERT_TRUE(iconmaker::write_rgba_png(path.c_str(), pixels, 3, 2));
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    std::remove(path.c_str());

    ASSERT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    std::string idat;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = be32(file, at);
        ASSERT_LE(at + 12 + length, file.size());
        const std::string type = file.substr(at + 4, 4);
        const std::string body = file.substr(at + 4, 4 + length);
        EXPECT_EQ(be32(file, at + 8 + length),
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()))
            << type;
        if (type == "IHDR") {
            EXPECT_EQ(be32(file, at + 8), 3u);
            EXPECT_EQ(be32(file, at + 12), 2u);
            EXPECT_EQ(file.substr(at + 16, 5), std::string("\x08\x06\x00\x00\x00", 5));
        }
        if (type == "IDAT") idat += file.substr(at + 8, length);
        at += 12 + length;
    }
    std::string raw(2 * (1 + 3 * 4), '\xEE');
    uLongf raw_size = raw.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &raw_size,
                         reinterpret_cast<const Bytef*>(idat.data()), idat.size()),
              Z_OK);
    const std::string expected(
        "\0\x10\x20\x30\xFF\x40\x50\x60\x80\0\0\0\0"
        "\0\xFF\xFF\xFF\x7F\x02\x03\x04\x01\x0A\x0B\x0C\xFE",
        26);
    EXPECT_EQ(raw.substr(0, raw_size), expected);
}

}  // namespace

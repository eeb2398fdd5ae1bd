// SPDX-License-Identifier: MIT
// Pictures made by the PIC writer and shown by the loader: lines 1-349 come back exactly, for
// flat, striped and noisy images and several block sizes, on either page; line 0 keeps what the
// screen held. Also the file's own layout, which other readers of the format rely on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "picture/pic_format.h"
#include "picture/pic_writer.h"
#include "platform/ega_adapter.h"
#include "tests/picture/pic_test_files.h"
#include "tests/support/pc_test.h"

namespace {

using picture::PlanarImage;
using test_picture::show;
using test_picture::write_test_file;

// An image whose pixel (x, y) has colour index colour(x, y); line 0 stays colour 0.
PlanarImage make_image(const std::function<int(int x, int y)>& colour) {
    PlanarImage image;
    for (auto& plane : image.planes) plane.assign(picture::kPlaneBytes, 0);
    for (int y = 1; y < picture::kHeight; ++y) {
        for (int x = 0; x < picture::kWidth; ++x) {
            const int index = colour(x, y);
            for (int p = 0; p < 4; ++p) {
                if (index & (1 << p)) image.planes[p][y * 80 + x / 8] |= 0x80 >> (x % 8);
            }
        }
    }
    image.palette = platform::EgaAdapter::kDefaultPalette;
    return image;
}

int noise(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return static_cast<int>((h >> 15) & 15);
}

struct RoundTripCase {
    std::string name;
    std::function<int(int, int)> colour;
    int blocks_per_plane;
};

class PicRoundTrip : public test_support::PcTest,
                     public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PicRoundTrip, LoaderGivesBackLinesOneTo349AndKeepsLineZero) {
    const PlanarImage image = make_image(GetParam().colour);
    const auto bytes = picture::encode_pic(image, GetParam().blocks_per_plane);
    for (std::uint16_t page : {0, 1}) {
        SCOPED_TRACE(page == 0 ? "page 0" : "page 1");
        fill_with_noise(77);
        std::vector<std::uint8_t> page0_before = frame_bytes();

        show(write_test_file("round_trip.pic", bytes), page);

        const int start = page == 0 ? 0 : 0x8000;
        for (int p = 0; p < 4; ++p) {
            const std::uint8_t* plane = ega().plane(p) + start;
            ASSERT_TRUE(
                std::equal(plane + 80, plane + picture::kPlaneBytes, image.planes[p].begin() + 80))
                << "plane " << p;
            if (page == 0) {
                // Line 0 of page 0 keeps the noise.
                EXPECT_TRUE(std::equal(plane, plane + 80, page0_before.begin() + p * 28000));
            }
        }
        if (page == 1) {
            EXPECT_EQ(frame_bytes(), page0_before) << "page 0 untouched";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, PicRoundTrip,
    ::testing::Values(
        RoundTripCase{"black", [](int, int) { return 0; }, 4},
        RoundTripCase{"white", [](int, int) { return 15; }, 4},
        RoundTripCase{"bands", [](int x, int) { return x / 40; }, 4},
        RoundTripCase{"checks", [](int x, int y) { return (x / 8 + y / 14) % 16; }, 1},
        RoundTripCase{"noise", noise, 4}, RoundTripCase{"noise_one_block", noise, 1},
        RoundTripCase{"noise_small_blocks", noise, 350},
        RoundTripCase{"dots", [](int x, int y) { return (x * 7 + y * 3) % 97 == 0 ? 12 : 1; }, 7}),
    [](const auto& test) { return test.param.name; });

std::uint16_t word_at(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

TEST(PicWriter, WritesTheHeaderPaletteAndBlockCountOfA640x350FourPlanePicture) {
    PlanarImage image = make_image([](int, int) { return 0; });
    image.palette = {0, 1, 2, 3, 4, 5, 0x14, 7, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
    const auto bytes = picture::encode_pic(image, 5);

    const std::vector<std::uint8_t> header = {0x34, 0x12, 0x80, 0x02, 0x5E, 0x01, 0,  0, 0,
                                              0,    0x31, 0xFF, 'G',  3,    0,    16, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 17), header);
    EXPECT_TRUE(std::equal(image.palette.begin(), image.palette.end(), bytes.begin() + 17));
    EXPECT_EQ(word_at(bytes, 33), 20);
}

// Readers that step from block to block by the packed length, and that expect each plane to
// unpack to exactly 28000 bytes, must find the blocks laid end to end.
TEST(PicWriter, BlocksLieEndToEndAndEachPlaneUnpacksToItsFullSize) {
    for (int blocks : {1, 4, 9}) {
        const auto bytes = picture::encode_pic(make_image(noise), blocks);
        std::size_t at = picture::kFirstBlockOffset;
        for (int p = 0; p < 4; ++p) {
            std::size_t unpacked = 0;
            for (int k = 0; k < blocks; ++k) {
                ASSERT_LE(at + 5, bytes.size());
                unpacked += word_at(bytes, at + 2);
                at += word_at(bytes, at);
            }
            EXPECT_EQ(unpacked, picture::kPlaneBytes) << blocks << " blocks, plane " << p;
        }
        EXPECT_EQ(at, bytes.size()) << blocks << " blocks";
    }
}

TEST(PicWriter, PacksFlatImagesSmallAndNoisyOnesAtLittleMoreThanTheirSize) {
    EXPECT_LT(picture::encode_pic(make_image([](int, int) { return 9; })).size(), 500u);
    // Noise has almost no runs; a marker byte the data does not use costs nothing.
    const auto noisy = picture::encode_pic(make_image(noise)).size();
    EXPECT_LT(noisy, 4 * picture::kPlaneBytes + 1000);
}

}  // namespace

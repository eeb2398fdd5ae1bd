// SPDX-License-Identifier: MIT
// The PIC loader on hand-made files: what it leaves alone, where each block's bytes land, how
// runs are cut and continued, and what a file that ends early draws.
#include "picture/show_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ega_adapter.h"
#include "tests/picture/pic_test_files.h"
#include "tests/support/pc_test.h"

namespace {

using platform::EgaAdapter;
using test_picture::at;
using test_picture::kLine350;
using test_picture::PicBytes;
using test_picture::show;
using test_picture::write_test_file;

class ShowPicture : public test_support::PcTest {
protected:
    std::array<std::uint8_t, 16> palette() {
        std::array<std::uint8_t, 16> registers{};
        for (int i = 0; i < 16; ++i) registers[i] = ega().palette_register(i);
        return registers;
    }

    // The four whole planes, hidden lines and page 1 included.
    std::vector<std::uint8_t> all_planes() {
        std::vector<std::uint8_t> bytes;
        for (int p = 0; p < 4; ++p) {
            bytes.insert(bytes.end(), ega().plane(p), ega().plane(p) + EgaAdapter::kPlaneBytes);
        }
        return bytes;
    }
};

TEST_F(ShowPicture, MissingFileChangesNeitherScreenNorPalette) {
    fill_with_noise();
    ega().set_palette_register(3, 0x2A);
    const auto before = all_planes();
    const auto palette_before = palette();

    show(::testing::TempDir() + "no_such_picture.pic");

    EXPECT_EQ(all_planes(), before);
    EXPECT_EQ(palette(), palette_before);
}

TEST_F(ShowPicture, FileWithoutBlocksSetsPaletteAndBorderAndDrawsNothing) {
    fill_with_noise();
    ega().set_border(0x15);
    const auto before = all_planes();

    show(write_test_file("empty.pic", PicBytes(0).bytes()));

    EXPECT_EQ(palette(), test_picture::kTestPalette);
    EXPECT_EQ(ega().border(), 0);
    EXPECT_EQ(all_planes(), before);
}

TEST_F(ShowPicture, LeavesThePlainWriteStateWhateverItFound) {
    ega().write_graphics(EgaAdapter::kGcEnableSetReset, 0x0F);
    ega().write_graphics(EgaAdapter::kGcSetReset, 0x05);
    ega().write_graphics(EgaAdapter::kGcDataRotate, 0x1B);
    ega().write_graphics(EgaAdapter::kGcBitMask, 0x0F);
    ega().write_sequencer(EgaAdapter::kSeqMapMask, 0x06);

    show(write_test_file("one.pic", PicBytes(1).block(2, 0x00, {0xA5, 0x5A}).bytes()));

    // The picture's bytes went in unchanged although the state it found would have altered them.
    EXPECT_EQ(at(0, kLine350), 0xA5);
    EXPECT_EQ(at(0, kLine350 + 1), 0x5A);
    EXPECT_EQ(ega().graphics_register(EgaAdapter::kGcEnableSetReset), 0x00);
    EXPECT_EQ(ega().graphics_register(EgaAdapter::kGcDataRotate), 0x00);
    EXPECT_EQ(ega().graphics_register(EgaAdapter::kGcMode), 0x00);
    EXPECT_EQ(ega().bit_mask(), 0xFF);
    EXPECT_EQ(ega().map_mask(), 0x0F);
}

// Block k (from 1) writes the single byte k; `planes` lists, for planes 0-3, the bytes each plane
// receives from line 350 on.
struct PlaneCase {
    int block_count;
    std::array<std::vector<std::uint8_t>, 4> planes;
};

class BlocksToPlanes : public ShowPicture, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(BlocksToPlanes, EachPlaneTakesBlockCountOverFourBlocks) {
    const PlaneCase& c = GetParam();
    PicBytes file(static_cast<std::uint16_t>(c.block_count));
    for (int k = 1; k <= c.block_count; ++k) file.block(1, 0xFF, {static_cast<std::uint8_t>(k)});

    show(write_test_file("blocks.pic", file.bytes()));

    for (int p = 0; p < 4; ++p) {
        const auto& expected = c.planes[p];
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(at(p, kLine350 + static_cast<int>(i)), expected[i]) << "plane " << p;
        }
        // Nothing beyond them: the blocks after plane 3 changed nothing.
        EXPECT_EQ(at(p, kLine350 + static_cast<int>(expected.size())), 0) << "plane " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(ShowPicture, BlocksToPlanes,
                         ::testing::Values(PlaneCase{1, {{{1}, {}, {}, {}}}},
                                           PlaneCase{2, {{{1}, {2}, {}, {}}}},
                                           PlaneCase{3, {{{1}, {2}, {3}, {}}}},
                                           PlaneCase{4, {{{1}, {2}, {3}, {4}}}},
                                           PlaneCase{6, {{{1}, {2}, {3}, {4}}}},
                                           PlaneCase{9, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}}));

TEST_F(ShowPicture, RunIsCutAtTheBlocksUnpackedLength) {
    // Two blocks a plane: a run of ten cut at five, then the next block goes on from byte six.
    PicBytes file(8);
    file.block(5, 0xEE, {0xEE, 10, 0xAA}).block(1, 0xEE, {0xBB});

    show(write_test_file("cut.pic", file.bytes()));

    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(0, kLine350 + i), 0xAA);
    EXPECT_EQ(at(0, kLine350 + 5), 0xBB);
    EXPECT_EQ(at(0, kLine350 + 6), 0x00);
}

TEST_F(ShowPicture, LongRunCrossesScanLinesUpwardsAndTheNextItemFollowsIt) {
    // Marker, 0, a 16-bit count of 300, the value; then a literal as byte 301.
    PicBytes file(1);
    file.block(301, 0xEE, {0xEE, 0x00, 0x2C, 0x01, 0x77, 0x55});

    show(write_test_file("long_run.pic", file.bytes()));

    // 80 bytes on each of lines 350, 349 and 348, the last 60 on line 347.
    for (int line = 350; line >= 348; --line) {
        for (int x = 0; x < 80; ++x) ASSERT_EQ(at(0, line * 80 + x), 0x77) << line << "," << x;
    }
    for (int x = 0; x < 60; ++x) EXPECT_EQ(at(0, 347 * 80 + x), 0x77);
    EXPECT_EQ(at(0, 347 * 80 + 60), 0x55);
    EXPECT_EQ(at(0, 347 * 80 + 61), 0x00);
}

TEST_F(ShowPicture, SixteenBitCountOfZeroWritesTheValueOnce) {
    PicBytes file(1);
    file.block(2, 0xEE, {0xEE, 0x00, 0x00, 0x00, 0x77, 0x55});

    show(write_test_file("zero_count.pic", file.bytes()));

    EXPECT_EQ(at(0, kLine350), 0x77);
    EXPECT_EQ(at(0, kLine350 + 1), 0x55);
}

TEST_F(ShowPicture, BytesPastLineZeroWrapToTheTopOfThePlane) {
    // 351 lines of 0x11 and one more byte: line 0 is followed by offset 65456, the 16-bit
    // offset of "line -1".
    PicBytes file(1);
    file.block(351 * 80 + 1, 0xEE, {0xEE, 0x00, 0xB0, 0x6D, 0x11, 0x22});

    show(write_test_file("wrap.pic", file.bytes()));

    EXPECT_EQ(at(0, 0), 0x11);
    EXPECT_EQ(at(0, 79), 0x11);
    EXPECT_EQ(at(0, 65456), 0x22);
    EXPECT_EQ(at(0, 65457), 0x00);
}

TEST_F(ShowPicture, FileEndingInsideABlockStopsTheDrawingThere) {
    // One block claiming a whole plane of literals, cut off after 100 bytes of the second piece
    // of 8192: the bytes that are in the file are drawn and nothing of the earlier piece is
    // taken again.
    constexpr int kFileBytes = 8192 + 100;
    constexpr int kDataBytes = kFileBytes - 35 - 5;
    std::vector<std::uint8_t> data(28000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(1 + i % 200);
    std::vector<std::uint8_t> bytes = PicBytes(4).block(28005, 28000, 0xFF, data).bytes();
    bytes.resize(kFileBytes);

    show(write_test_file("truncated.pic", bytes));

    int drawn = 0;
    for (int offset = 0; offset < 65536; ++offset) drawn += at(0, offset) != 0;
    EXPECT_EQ(drawn, kDataBytes);
    EXPECT_EQ(at(0, kLine350), 1);
    EXPECT_EQ(palette(), test_picture::kTestPalette);
    EXPECT_EQ(ega().map_mask(), 0x0F);
}

TEST_F(ShowPicture, FileTooShortForThePaletteChangesNothing) {
    fill_with_noise();
    std::vector<std::uint8_t> bytes = PicBytes(4).bytes();
    bytes.resize(25);
    const auto before = all_planes();
    const auto palette_before = palette();

    show(write_test_file("short.pic", bytes));

    EXPECT_EQ(all_planes(), before);
    EXPECT_EQ(palette(), palette_before);
}

}  // namespace

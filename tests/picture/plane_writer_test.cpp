// SPDX-License-Identifier: MIT
// The plane writer on the emulated adapter: where a plane's bytes land (line 350 upwards, page
// 1 further on, past line 0 to the top of the plane), which plane takes them, what later bytes
// replace, and which glyph cells a picture's bytes cover.
#include "picture/plane_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ega_adapter.h"
#include "tests/picture/pic_test_files.h"
#include "tests/support/pc_test.h"

namespace {

using picture::PlaneStaging;
using picture::PlaneWriter;
using platform::EgaAdapter;
using test_picture::at;
using test_picture::kLine350;

class PlaneWriterTest : public test_support::PcTest {
protected:
    PlaneWriterTest() {
        ega().write_sequencer(EgaAdapter::kSeqMapMask, 0x0F);
        ega().fill(0, 0x00, EgaAdapter::kPlaneBytes);
    }

    PlaneStaging staging_;
};

TEST_F(PlaneWriterTest, BytesRunFromLine350UpwardsEightyToALine) {
    PlaneWriter out(ega(), 0, staging_);
    out.start_plane(0);
    std::vector<std::uint8_t> bytes(170);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(1 + i);
    out.put_span(bytes.data(), bytes.size());
    out.finish();

    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(at(0, kLine350 + i), 1 + i);
        EXPECT_EQ(at(0, 349 * 80 + i), 81 + i);
    }
    EXPECT_EQ(at(0, 348 * 80), 161);
    EXPECT_EQ(at(0, 348 * 80 + 9), 170);
    EXPECT_EQ(at(0, 348 * 80 + 10), 0);  // the rest of the line the bytes ended in
    EXPECT_EQ(at(1, kLine350), 0);
}

TEST_F(PlaneWriterTest, EachPlaneTakesItsOwnBytesAndPlanesPastTheFourthNone) {
    PlaneWriter out(ega(), 0, staging_);
    for (int plane = 0; plane < 6; ++plane) {
        out.start_plane(plane);
        out.put_run(static_cast<std::uint8_t>(0x10 + plane), 81);
    }
    out.finish();

    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(at(p, kLine350), 0x10 + p) << p;
        EXPECT_EQ(at(p, 349 * 80), 0x10 + p) << p;
        EXPECT_EQ(at(p, 349 * 80 + 1), 0) << p;
    }
    EXPECT_EQ(ega().map_mask(), 0x00);  // the last plane enables none
}

TEST_F(PlaneWriterTest, PageOneStartsAtOffset32768) {
    PlaneWriter out(ega(), 0x8000, staging_);
    out.start_plane(2);
    out.put_run(0x5A, 2);
    out.finish();

    EXPECT_EQ(at(2, 0x8000 + kLine350), 0x5A);
    EXPECT_EQ(at(2, 0x8000 + kLine350 + 1), 0x5A);
    EXPECT_EQ(at(2, kLine350), 0);
}

TEST_F(PlaneWriterTest, BytesPastLineZeroWrapAndLaterBytesReplaceEarlierOnes) {
    // More lines than the staging holds and than the plane has: 4096 lines bring the offsets
    // back to line 350's, where the last line's bytes replace the first's.
    PlaneWriter out(ega(), 0, staging_);
    out.start_plane(0);
    out.put_run(0x11, 351 * 80);
    out.put_run(0x22, 1);  // line -1: offset 65456
    out.put_run(0x33, (4096 - 351) * 80 - 1);
    out.put_run(0x44, 3);  // line 350 again
    out.finish();

    EXPECT_EQ(at(0, 65456), 0x33);
    EXPECT_EQ(at(0, kLine350), 0x44);
    EXPECT_EQ(at(0, kLine350 + 2), 0x44);
    EXPECT_EQ(at(0, kLine350 + 3), 0x33);
}

TEST_F(PlaneWriterTest, ALineThatStraddlesThePlanesEndGoesOnAtOffsetZero) {
    // On page 1, line -410 starts at 32768 - 32800, that is 65504: its first 32 bytes end the
    // plane and the other 48 start it.
    PlaneWriter out(ega(), 0x8000, staging_);
    out.start_plane(1);
    out.put_run(0x55, 760 * 80);  // lines 350 to -409
    std::vector<std::uint8_t> line(80);
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<std::uint8_t>(1 + i);
    out.put_span(line.data(), line.size());
    out.finish();

    EXPECT_EQ(at(1, 65503), 0);  // line -411, not reached
    EXPECT_EQ(at(1, 65504), 1);
    EXPECT_EQ(at(1, 65535), 32);
    EXPECT_EQ(at(1, 0), 33);
    EXPECT_EQ(at(1, 47), 80);
    EXPECT_EQ(at(1, 48), 0x55);  // line -409
}

TEST_F(PlaneWriterTest, ShownLinesItCoversNoLongerShowGlyphs) {
    platform::GlyphCells& cells = ega().glyph_cells();
    cells.set(25, 1, 80);  // lines 336-349
    cells.set(24, 1, 80);  // lines 322-335
    cells.set(1, 1, 80);

    PlaneWriter out(ega(), 0, staging_);
    out.start_plane(0);
    out.put_run(0x77, 80 + 80 + 10);  // line 350 (not shown), line 349, 10 bytes of line 348
    out.finish();

    EXPECT_FALSE(cells.drawn(25, 1));
    EXPECT_FALSE(cells.drawn(25, 80));
    EXPECT_TRUE(cells.drawn(24, 1));
    EXPECT_TRUE(cells.drawn(1, 1));
}

}  // namespace

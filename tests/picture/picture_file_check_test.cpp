// SPDX-License-Identifier: MIT
// The look at a picture before it is shown: the shipped pictures pass, and a file whose whole
// blocks do not fill the four planes, however it falls short, does not (and is not shown).
#include "picture/picture_file_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/picture/pic_test_files.h"
#include "tests/support/pc_test.h"

namespace {

using picture::PictureFileState;
using test_picture::PicBytes;

// The walk through a window of the loader's size, so that the pictures take more than one piece.
PictureFileState check(const std::string& path) {
    std::vector<char> buffer(picture::kPictureWindowBytes);
    // The vector starts zeroed and the copy stops one byte short of its end, so the name stays
    // terminated even if it is cut.
    std::strncpy(buffer.data(), path.c_str(), buffer.size() - 1);
    return picture::show_whole_picture(buffer.data(), buffer.size(), 0);
}

// One run of 28,000 bytes: a whole plane in a block of 10 bytes.
constexpr std::uint16_t kPlane = 28000;
// Marker, 0, the 16-bit count low byte first (28000 is 0x6D60, so 0x60, 0x6D), then the value. The
// value is not 0, so a drawn plane differs from a cleared one.
const std::vector<std::uint8_t> kPlaneRun = {0xAA, 0, kPlane & 0xFF, kPlane >> 8, 0x11};

// The count goes into the file as given, whatever number of blocks follows, so the two can be made
// to disagree.
PicBytes planes(std::uint16_t block_count, int whole_blocks) {
    PicBytes pic(block_count);
    for (int i = 0; i < whole_blocks; ++i) pic.block(kPlane, 0xAA, kPlaneRun);
    return pic;
}

class PictureFileCheck : public test_support::PcTest {};

TEST_F(PictureFileCheck, TheShippedPicturesAreWhole) {
    // The files must be present in the run directory; one that cannot be opened fails here under
    // its name.
    for (const char* name : {"b_cross.pic", "air.pic", "water.pic", "fire.pic", "earth.pic"}) {
        EXPECT_EQ(check(std::string(VELDRAN_RUN_DIR) + "/" + name), PictureFileState::readable)
            << name;
    }
}

TEST_F(PictureFileCheck, AFileWhoseBlocksLeaveAPlaneShortIsNotWhole) {
    std::vector<std::uint8_t> cut_header = planes(4, 4).bytes();
    // The block count ends at byte 35, so 34 bytes leave only its low byte.
    cut_header.resize(34);
    std::vector<std::uint8_t> cut_block = planes(4, 4).bytes();
    // Takes the value byte off the last run; the three blocks before it stay whole.
    cut_block.pop_back();
    std::vector<std::uint8_t> trailing = planes(4, 4).bytes();
    trailing.insert(trailing.end(), {1, 2, 3});
    const std::vector<std::uint8_t> half_run = {0xAA, 0, 0x30, 0x36, 0x11};  // 14,000 bytes
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Only the file cut before the end of its block count expects too_short; the others that
        // leave a plane unfilled expect planes_short, even with no block at all.
        PictureFileState state;
    } cases[] = {
        {"four planes of a block each", planes(4, 4).bytes(), PictureFileState::readable},
        {"bytes after the last block", trailing, PictureFileState::readable},
        {"an unpacked length of 0 stands for 2^32 bytes",
         PicBytes(4)
             .block(0, 0xAA, kPlaneRun)
             .block(0, 0xAA, kPlaneRun)
             .block(0, 0xAA, kPlaneRun)
             .block(0, 0xAA, kPlaneRun)
             .bytes(),
         PictureFileState::readable},
        {"a fifth block goes to no plane and may be missing", planes(5, 4).bytes(),
         PictureFileState::readable},
        {"ends inside the header", cut_header, PictureFileState::too_short},
        {"no block at all", planes(4, 0).bytes(), PictureFileState::planes_short},
        {"a block count of 0", planes(0, 4).bytes(), PictureFileState::planes_short},
        {"three blocks, each a plane", planes(3, 3).bytes(), PictureFileState::planes_short},
        {"the last block cut by a byte", cut_block, PictureFileState::planes_short},
        {"two blocks a plane, the third plane's second short by a byte",
         planes(8, 4)
             .block(kPlane / 2, 0xAA, half_run)
             .block(kPlane / 2 - 1, 0xAA, half_run)
             .block(kPlane, 0xAA, kPlaneRun)
             .block(kPlane, 0xAA, kPlaneRun)
             .bytes(),
         PictureFileState::planes_short},
        {"a packed length below the header's",
         planes(4, 3).block(4, kPlane, 0xAA, kPlaneRun).bytes(), PictureFileState::planes_short},
    };
    for (const Case& c : cases) {
        // Without this, the bytes a readable case left on the screen would make the next refused
        // file look drawn.
        platform::pc().video_bios().set_mode(0x10);  // clears the planes
        EXPECT_EQ(check(test_picture::write_test_file("check.pic", c.bytes)), c.state) << c.name;
        const bool drawn = test_picture::at(0, 100 * 80) != 0;
        // Several refused files begin with a whole first plane, so a loader that drew before it
        // had checked the last block would be caught here.
        EXPECT_EQ(drawn, c.state == PictureFileState::readable) << c.name;
    }
    // Names from write_test_file start with "picture_", so no case above can have created this
    // file.
    EXPECT_EQ(check(::testing::TempDir() + "no_such_picture.pic"), PictureFileState::cannot_open);
}

}  // namespace

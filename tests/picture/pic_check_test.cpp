// SPDX-License-Identifier: MIT
// What pic2png refuses before it shows a file, and that it takes what the writer makes.
#include "tools/shared_picture/pic_check.h"

#include <gtest/gtest.h>

#include "picture/pic_format.h"
#include "picture/pic_writer.h"
#include "tests/picture/pic_test_files.h"

namespace {

// The planes are flat, so each block packs into few bytes and its packed length has a high byte of
// 0. The last case below relies on that when it changes only the low byte.
std::vector<std::uint8_t> good_file() {
    picture::PlanarImage image;
    for (auto& plane : image.planes) plane.assign(28000, 0x5A);
    return picture::encode_pic(image);
}

TEST(PicCheck, TakesAPictureOfTheWriter) { EXPECT_EQ(shared_picture::pic_fault(good_file()), ""); }

TEST(PicCheck, NamesWhatIsWrongWithAFileItCannotShow) {
    // Encodes afresh on each call, so damage does not carry from case to case.
    auto with = [](std::size_t at, std::uint8_t value) {
        auto bytes = good_file();
        bytes[at] = value;
        return bytes;
    };
    auto cut = [](std::size_t size) {
        auto bytes = good_file();
        bytes.resize(size);
        return bytes;
    };
    // Offset 2 is the low byte of the width, so 0x0280 (640) becomes 0x0240 (576). Blocks start at
    // offset 35, after 17 header bytes, 16 palette values and a two-byte count; a cut 3 bytes
    // later leaves 3 of the block header's 5.
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {{}, "truncated"},
        {cut(20), "truncated"},
        {with(0, 'B'), "not a PIC picture"},
        {with(2, 0x40), "only 640x350"},
        {with(10, 0x11), "four planes of one bit"},
        {with(15, 48), "16 EGA palette register values"},
        {test_picture::PicBytes(0).bytes(), "unpacked"},
        {cut(good_file().size() - 1), "truncated in block 16 of 16"},
        {cut(picture::kFirstBlockOffset + 3), "truncated in the header of block 1 of 16"},
        {with(picture::kFirstBlockOffset, 2), "packed length below 5"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_NE(shared_picture::pic_fault(bytes).find(expected), std::string::npos)
            << "expected \"" << expected << "\", got \"" << shared_picture::pic_fault(bytes)
            << "\"";
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// The block decoder on hand-made blocks, read through windows of every small size so that items
// fall across refills, into rooms of a few bytes so that puts fall across rooms: what each block
// expands to, where it ends, and where the stream stands afterwards.
#include "picture/block_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "picture/show_picture.h"
#include "tests/picture/pic_test_files.h"

namespace {

using picture::BlockEnd;
using picture::decode_block;
using picture::ExpandedBytes;
using picture::PieceReader;
using test_picture::block;
using test_picture::OpenPieces;
using test_picture::rest;
using test_picture::write_test_file;
using Bytes = std::vector<std::uint8_t>;

// Collects what is put, `room_bytes` at a time.
class CollectedBytes final : public ExpandedBytes {
public:
    explicit CollectedBytes(std::size_t room_bytes) : room_(room_bytes) { make_room(); }

    Bytes bytes() const {
        Bytes all = taken_;
        all.insert(all.end(), room_.data(), static_cast<const std::uint8_t*>(next()));
        return all;
    }

private:
    void make_room() override {
        if (next() != nullptr) taken_.insert(taken_.end(), room_.data(), next());
        set_room(room_.data(), room_.data() + room_.size());
    }

    std::vector<std::uint8_t> room_;
    Bytes taken_;
};

struct DecodeCase {
    const char* name;
    Bytes file;  // the block and what follows it
    BlockEnd end;
    Bytes expanded;
    Bytes after;  // what the stream holds after the block
};

Bytes repeated(std::size_t count, std::uint8_t value) { return Bytes(count, value); }
Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<DecodeCase> decode_cases() {
    return {
        {"literals", block(3, 0xEE, {1, 2, 3}), BlockEnd::complete, {1, 2, 3}, {}},
        {"short run between literals",
         block(6, 0xEE, {1, 0xEE, 4, 9, 2}),
         BlockEnd::complete,
         {1, 9, 9, 9, 9, 2},
         {}},
        {"long run",
         block(300, 0xEE, {0xEE, 0, 0x2C, 0x01, 7}),
         BlockEnd::complete,
         repeated(300, 7),
         {}},
        {"16-bit count of 0 puts the value once",
         block(2, 0xEE, {0xEE, 0, 0, 0, 7, 5}),
         BlockEnd::complete,
         {7, 5},
         {}},
        {"run cut at the unpacked length, the stream after its value",
         joined(block(5, 0xEE, {0xEE, 10, 0xAA}), {0x42}),
         BlockEnd::complete,
         repeated(5, 0xAA),
         {0x42}},
        {"literals cut at the unpacked length, the stream at the next literal",
         block(2, 0xEE, {1, 2, 3, 4}),
         BlockEnd::complete,
         {1, 2},
         {3, 4}},
        {"packed length overdrawn by a run ends the block, whatever the unpacked length",
         joined(block(5, 100, 0xEE, {0xEE, 3, 7}), {0x42}),
         BlockEnd::complete,
         {7, 7, 7},
         {0x42}},
        {"literals are not stopped by the packed length",
         block(5, 4, 0xEE, {1, 2, 3, 4, 5}),
         BlockEnd::complete,
         {1, 2, 3, 4},
         {5}},
        {"the packed length does not skip ahead",
         joined(block(50, 1, 0xEE, {1}), {0x42}),
         BlockEnd::complete,
         {1},
         {0x42}},
        {"unpacked length 0 is not reached by a file's worth of bytes",
         block(0, 0xEE, {1, 0xEE, 0, 0xFF, 0xFF, 2, 3}),
         BlockEnd::file_ended,
         joined(joined({1}, repeated(65535, 2)), {3}),
         {}},
        {"file ending in a run item", block(9, 0xEE, {1, 0xEE, 0}), BlockEnd::file_ended, {1}, {}},
        {"file ending in the header", {5, 0, 1}, BlockEnd::file_ended, {}, {}},
    };
}

TEST(BlockDecoder, ExpandsEachBlockAndStopsWhereTheBlockEnds) {
    for (const DecodeCase& c : decode_cases()) {
        const std::string path = write_test_file("block.bin", c.file);
        for (std::size_t window = 1; window <= 8; ++window) {
            OpenPieces file(path, window);
            ASSERT_TRUE(file.opened());
            PieceReader& in = file.in();
            CollectedBytes out(3);

            EXPECT_EQ(decode_block(in, out), c.end) << c.name << ", window " << window;
            EXPECT_EQ(out.bytes(), c.expanded) << c.name << ", window " << window;
            EXPECT_EQ(rest(in), c.after) << c.name << ", window " << window;
        }
    }
}

TEST(BlockDecoder, ExpandsAPictureSizedBlockThroughTheLoadersWindowAndATinyOne) {
    // Stretches of every length up to 36, short and long runs, so that markers fall at every
    // place of the decoder's look-ahead and the window's end cuts items of every kind.
    Bytes data, expected;
    for (int i = 0; data.size() < 20000; ++i) {
        for (int k = 0; k < i % 37; ++k) {
            data.push_back(static_cast<std::uint8_t>(1 + (i + k) % 250));
            expected.push_back(data.back());
        }
        const auto count = static_cast<std::uint8_t>(1 + i % 40);
        if (i % 5 == 0) {
            data.insert(data.end(), {0xFF, 0, count, 1, 0x33});
            expected.insert(expected.end(), count + 256u, 0x33);
        } else {
            data.insert(data.end(), {0xFF, count, 0x44});
            expected.insert(expected.end(), count, 0x44);
        }
    }
    const std::string path = write_test_file("long_block.bin", block(0, 0xFF, data));
    for (std::size_t window : {std::size_t{7}, picture::kPictureWindowBytes}) {
        for (std::size_t room : {std::size_t{5}, std::size_t{28000}}) {
            OpenPieces file(path, window);
            ASSERT_TRUE(file.opened());
            CollectedBytes out(room);

            // An unpacked length of 0 is not reached: the file ends first.
            EXPECT_EQ(decode_block(file.in(), out), BlockEnd::file_ended);
            EXPECT_EQ(out.bytes(), expected) << "window " << window << ", room " << room;
        }
    }
}

}  // namespace

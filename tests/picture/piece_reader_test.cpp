// SPDX-License-Identifier: MIT
// The piece reader on small windows: bytes and words taken across refills, skips and stretches
// that span pieces, and the stream's end after a short piece or a file that fills its last
// window exactly.
#include "picture/piece_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "tests/picture/pic_test_files.h"

namespace {

using picture::PieceReader;
using test_picture::OpenPieces;
using test_picture::rest;
using test_picture::write_test_file;

// A file of bytes 1, 2, 3, ... opened for the test, and a window for it; opening another closes
// the one before.
class PieceReaderTest : public ::testing::Test {
protected:
    PieceReader& open(std::size_t file_bytes, std::size_t window_bytes) {
        std::vector<std::uint8_t> bytes(file_bytes);
        std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
        file_.reset();
        file_.emplace(write_test_file("pieces.bin", bytes), window_bytes);
        EXPECT_TRUE(file_->opened());
        return file_->in();
    }

    std::optional<OpenPieces> file_;
};

TEST_F(PieceReaderTest, TakesEveryByteOnceWhateverTheWindowsSize) {
    // Files shorter than, equal to and longer than the window, and multiples of it: the stream
    // is the file, no byte of an earlier piece comes again.
    for (std::size_t window : {1u, 3u, 4u, 7u}) {
        for (std::size_t file : {0u, 1u, 3u, 4u, 8u, 9u, 13u}) {
            PieceReader& in = open(file, window);
            std::vector<std::uint8_t> expected(file);
            std::iota(expected.begin(), expected.end(), std::uint8_t{1});
            EXPECT_EQ(rest(in), expected) << "window " << window << ", file " << file;
            std::uint8_t byte = 0xEE;
            EXPECT_FALSE(in.take(byte));
            EXPECT_EQ(byte, 0xEE);
        }
    }
}

TEST_F(PieceReaderTest, WordsAreLittleEndianAcrossARefill) {
    PieceReader& in = open(5, 3);
    std::uint16_t word = 0;
    ASSERT_TRUE(in.take_word(word));
    EXPECT_EQ(word, 0x0201);
    ASSERT_TRUE(in.take_word(word));  // bytes 3 and 4, in two pieces
    EXPECT_EQ(word, 0x0403);
    EXPECT_FALSE(in.take_word(word));  // only byte 5 is left
}

TEST_F(PieceReaderTest, SkipsAcrossPiecesAndFailsAtTheEnd) {
    PieceReader& in = open(10, 4);
    EXPECT_TRUE(in.skip(6));
    EXPECT_EQ(rest(in), (std::vector<std::uint8_t>{7, 8, 9, 10}));

    PieceReader& again = open(10, 4);
    EXPECT_FALSE(again.skip(11));
}

TEST_F(PieceReaderTest, UntakenBytesAreTheWindowsRestAndRefillWhenAllAreTaken) {
    PieceReader& in = open(6, 4);
    const std::uint8_t* bytes = nullptr;
    std::uint8_t first = 0;
    ASSERT_TRUE(in.take(first));
    ASSERT_EQ(in.untaken(bytes), 3u);
    EXPECT_EQ(bytes[0], 2);
    in.take_bytes(3);
    ASSERT_EQ(in.untaken(bytes), 2u);  // the second, short piece
    EXPECT_EQ(bytes[0], 5);
    in.take_bytes(1);
    EXPECT_EQ(rest(in), (std::vector<std::uint8_t>{6}));
    EXPECT_EQ(in.untaken(bytes), 0u);
}

}  // namespace

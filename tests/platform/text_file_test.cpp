// SPDX-License-Identifier: MIT
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Checks the text reader by writing exact bytes to a temporary file and reading them back through
// it. write_temp makes the file in binary mode, so line ends and control bytes reach the disk
// unchanged, and read_back reads it, deletes it and returns the text. The caller must keep max
// within the buffer it passes.
std::string write_temp(const std::string& bytes) {
    char name[] = "/tmp/text_file_testXXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    std::FILE* f = fdopen(fd, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return name;
}

std::string read_back(const std::string& bytes, std::size_t max) {
    std::string path = write_temp(bytes);
    // Eight spare bytes of '#' follow the limit. With "abcdef" and a limit of 4 the buffer has 12
    // bytes, and positions 4 to 11 must still be '#'.
    std::string out(max + 8, '#');
    auto got = platform::read_text_file(path.c_str(), out.data(), max);
    std::remove(path.c_str());
    EXPECT_TRUE(got.has_value());
    EXPECT_EQ(out.substr(*got, 8), std::string(8, '#')) << "wrote past the bytes it reported";
    return out.substr(0, *got);
}

TEST(TextFile, TranslatesAsADosTextStream) {
    struct Case {
        std::string file;
        std::size_t max;
        std::string text;
    } cases[] = {
        {"a\r\nb\r\n", 100, "a\nb\n"},
        {"a\rb\r", 100, "a\rb\r"},  // a lone CR stays, also at the very end
        {"ab\x1A"
         "cd",
         100, "ab"},  // Ctrl-Z ends the text
        {"a\r\r\nb", 100, "a\r\nb"},
        {"abcdef", 4, "abcd"},  // the limit counts bytes after translation
        {"a\r\nb\r\nc", 3, "a\nb"},
        {"ab\r", 2, "ab"},
        {"", 10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(read_back(c.file, c.max), c.text) << c.file;
}

TEST(TextFile, CrLfSplitAcrossReadChunksIsOneLineFeed) {
    // The CR is byte 4096 and the LF byte 4097, so a 4096-byte read ends between them.
    std::string file(4095, 'x');
    file += "\r\nend";
    std::string expected(4095, 'x');
    expected += "\nend";
    EXPECT_EQ(read_back(file, 10000), expected);
}

TEST(TextFile, MissingFileIsNotOpened) {
    char buffer[4];
    EXPECT_FALSE(platform::read_text_file("/nonexistent/file.txt", buffer, sizeof buffer));
}

}  // namespace

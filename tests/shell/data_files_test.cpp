// SPDX-License-Identifier: MIT
#include "shell/data_files.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "buffers/shared_buffers.h"
#include "tests/support/pc_test.h"

namespace {

using test_support::PcTest;

// Runs each case in a directory of its own, as the program runs in its run directory.
class DataFiles : public PcTest {
protected:
    // The buffers must exist before a test seeds them or loads into them. The tests name their
    // files without a path, so the working directory decides where they land.
    void SetUp() override {
        buffers::allocate_shared_buffers();
        char dir[] = "/tmp/data_filesXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        // The old directory is saved before the change, and TearDown returns to it before deleting
        // the temporary one.
        ASSERT_NE(getcwd(previous_, sizeof previous_), nullptr);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous_), 0);
        (void)!std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    void write(const char* name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }

    std::string dir_;
    char previous_[4096] = {};
};

TEST_F(DataFiles, MissingFilesAreReportedOnRow24AndLeaveEmptyTexts) {
    // Old text is planted first, so that empty strings afterwards prove the failed load cleared
    // both buffers.
    std::strcpy(buffers::spirit_text, "stale");
    std::strcpy(buffers::dictionary_text, "stale");
    shell::load_data_files();
    EXPECT_STREQ(buffers::spirit_text, "");
    EXPECT_STREQ(buffers::dictionary_text, "");
    EXPECT_EQ(buffers::dictionary_length, 0);
    // Both messages go to row 24; the dictionary's is drawn last.
    EXPECT_EQ(decoded().text(24, 27, 27), "error in opening dictionary");
    // Each cell takes two characters in the attribute string, so column 27 starts at 2 * (27 - 1)
    // = 52.
    EXPECT_EQ(decoded().attributes(24).substr(52, 2), "07");
}

TEST_F(DataFiles, ReadsAsTextAndCutsAtTheBufferSizes) {
    write("spirit.txt", "heading\r\n\x01\r\na b\r\n");
    // Ten bytes more than the dictionary keeps: indexes 0 to 39999 hold text and index 40000 holds
    // the terminator, which the length leaves out.
    write("enocdic.txt", std::string(40010, 'A'));
    shell::load_data_files();
    EXPECT_STREQ(buffers::spirit_text, "heading\n\x01\na b\n");
    EXPECT_EQ(buffers::dictionary_length, 40000);
    EXPECT_EQ(buffers::dictionary_text[39999], 'A');
    EXPECT_EQ(buffers::dictionary_text[40000], '\0');
    EXPECT_EQ(decoded().text(24).find("error"), std::string::npos);
}

TEST_F(DataFiles, ANulByteInTheTabletFileIsKeptAndCounted) {
    // The length 9 is given because a plain literal would stop at the NUL. Two CR LF pairs shrink
    // to one byte each, which leaves 7.
    write("spirit.txt", std::string("\x01\r\na\0b\r\n\x02", 9));
    write("enocdic.txt", "");
    shell::load_data_files();
    EXPECT_EQ(buffers::spirit_text_length, 7) << "the NUL byte counts; CR LF pairs are one";
    // Building the string from pointer and length compares the bytes behind the NUL too, which a C
    // string comparison would miss.
    EXPECT_EQ(std::string(buffers::spirit_text, buffers::spirit_text_length),
              std::string("\x01\na\0b\n\x02", 7));
}

TEST_F(DataFiles, SpiritTextFillingItsBufferIsStillTerminated) {
    write("spirit.txt", std::string(5000, 'x'));
    // Eight bytes on disk become 7 once the CR LF is a single line feed.
    write("enocdic.txt", "A\tB\t.5\r\n");
    shell::load_data_files();
    EXPECT_EQ(std::strlen(buffers::spirit_text), buffers::kSpiritTextBytes);
    EXPECT_EQ(buffers::spirit_text_length, buffers::kSpiritTextBytes);
    EXPECT_EQ(buffers::dictionary_length, 7);
}

}  // namespace

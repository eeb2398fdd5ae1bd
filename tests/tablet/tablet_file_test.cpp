// SPDX-License-Identifier: MIT
// The tablet file reader on the shipped file and on small sections that keep or break the layout.
#include "tablet/tablet_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text_file.h"
#include "tests/tablet/tablet_fixture.h"

namespace {

using buffers::TabletGrid;
using tablet::read_tablet_section;
using tablet::SectionFault;
using test_tablet::plain_squares;
using test_tablet::section;
using test_tablet::shipped_tablet_text;

// Compares the raw bytes, those after each cell's terminator too, so it is stricter than comparing
// the texts: a letter left behind by an earlier, longer square counts as a difference.
bool same_grid(const TabletGrid& a, const TabletGrid& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(TabletFile, ReadsEveryShippedTabletWithItsVariantLetters) {
    const std::string text = shipped_tablet_text();
    // A file that can't be read comes back from shipped_tablet_text as an empty string, which
    // stops the test here. The heading also shows that the reader has to look past leading text
    // for the first marker.
    ASSERT_NE(text.find("elemental tablets"), std::string::npos) << "the heading is there";
    struct Case {
        int key;
        int column, row;
        const char* square;
    };
    const Case cases[] = {{1, 0, 0, "r"},   {1, 5, 3, "xz"},  {1, 4, 7, "ra"}, {2, 2, 1, "bl"},
                          {2, 7, 2, "mi"},  {3, 6, 12, "Pq"}, {3, 1, 3, "pb"}, {4, 0, 7, "OR"},
                          {4, 11, 9, "PL"}, {4, 11, 12, "m"}};
    for (const Case& c : cases) {
        // Zeroed for each case, so a cell the reader skipped has length 0 and fails the range
        // check below.
        TabletGrid grid{};
        ASSERT_EQ(read_tablet_section(text, c.key, grid).fault, SectionFault::none) << c.key;
        EXPECT_STREQ(grid.at(c.column, c.row).text, c.square) << c.key;
        for (int column = 0; column < 12; ++column) {
            for (int row = 0; row < 13; ++row) {
                const std::size_t length = std::strlen(grid.at(column, row).text);
                EXPECT_TRUE(length >= 1 && length <= 15) << c.key << ":" << column << "," << row;
            }
        }
    }
}

TEST(TabletFile, LineEndsOfEitherKindReadAlike) {
    const std::string lf = shipped_tablet_text();
    std::string crlf;
    // Puts a carriage return before each line feed and changes nothing else. Both files are then
    // written in binary mode, so the bytes on disk are exactly these.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto dir = std::filesystem::temp_directory_path();
    const std::string lf_path = dir / "tablet_lf.txt", crlf_path = dir / "tablet_crlf.txt";
    std::ofstream(lf_path, std::ios::binary) << lf;
    std::ofstream(crlf_path, std::ios::binary) << crlf;

    char lf_text[4097] = {}, crlf_text[4097] = {};
    // Each text goes through the platform's file reader and then the section reader, so the
    // comparison covers the two steps as the program chains them.
    const auto lf_length = platform::read_text_file(lf_path.c_str(), lf_text, 4096);
    const auto crlf_length = platform::read_text_file(crlf_path.c_str(), crlf_text, 4096);
    // Removed before the assertion, because a failing ASSERT returns at once and would leave the
    // files behind.
    std::remove(lf_path.c_str());
    std::remove(crlf_path.c_str());
    ASSERT_TRUE(lf_length && crlf_length);
    for (int key = 1; key <= 4; ++key) {
        TabletGrid from_lf{}, from_crlf{};
        ASSERT_EQ(read_tablet_section({lf_text, *lf_length}, key, from_lf).fault,
                  SectionFault::none);
        ASSERT_EQ(read_tablet_section({crlf_text, *crlf_length}, key, from_crlf).fault,
                  SectionFault::none);
        EXPECT_TRUE(same_grid(from_lf, from_crlf)) << key;
    }
}

TEST(TabletFile, EachReadRewritesEveryCell) {
    const std::string text = shipped_tablet_text();
    TabletGrid air{}, grid{};
    ASSERT_EQ(read_tablet_section(text, 1, air).fault, SectionFault::none);
    ASSERT_EQ(read_tablet_section(text, 2, grid).fault, SectionFault::none);
    EXPECT_FALSE(same_grid(air, grid));
    // Reads AIR into the grid that still holds WATER. Writing just "a" and its terminator over
    // "abc" would leave the c behind, and the byte comparison would see it.
    ASSERT_EQ(read_tablet_section(text, 1, grid).fault, SectionFault::none);
    EXPECT_TRUE(same_grid(air, grid)) << "AIR after WATER gives AIR back";
}

// An AIR section of single letters with row 5 replaced by `row5`, after a heading.
std::string air_section(const std::string& row5) {
    // The heading takes 8 bytes and the marker with its line feed 2, so the first row starts at
    // offset 10. The cases below cut and insert at that offset.
    std::string text = "heading\n\x01\n";
    // A row of twelve single letters is 24 bytes with its line feed. r counts from 0, so the
    // replaced row is the one messages call row 6.
    for (int r = 0; r < 13; ++r) text += (r == 5 ? row5 : "a b c d e f g h i j k l") + "\n";
    return text + "\x02";
}

TEST(TabletFile, RejectsSectionsThatBreakTheLayoutAndLeavesTheGridAlone) {
    using namespace std::string_literals;
    const std::string good = "a b c d e f g h i j k l";
    // Cuts 25 bytes, the last row's 24 and the end byte, then puts the end byte back after row 12.
    const std::string rows12 = air_section(good).substr(0, air_section(good).size() - 25) + "\x02";
    // `row` counts from 0 and is -1 where the fault belongs to no single row; the message counts
    // from 1.
    struct Case {
        const char* what;
        std::string text;
        SectionFault fault;
        int row;
        const char* message;
    };
    // Literals holding a NUL need the s suffix, or the string would end at that byte. A NUL wins
    // over other faults of its row: "a b\0 c" also has too few fields, yet is reported as a NUL
    // byte. One inserted at 10 + 24 * 13 = 322 stands just before the end byte, so it is reported
    // in row index 13, past the last real row.
    const Case cases[] = {
        {"eleven fields", air_section("a b c d e f g h i j k"), SectionFault::too_few_fields, 5,
         "AIR row 6: 11 squares"},
        {"thirteen fields", air_section(good + " m"), SectionFault::too_many_fields, 5,
         "AIR row 6: 13 squares"},
        {"two blanks", air_section("a  b c d e f g h i j k l"), SectionFault::empty_field, 5,
         "AIR row 6: empty square"},
        {"blank before the line feed", air_section(good + " "), SectionFault::blank_at_line_end, 5,
         "AIR row 6: blank at end"},
        {"sixteen letters", air_section("abcdefghijklmnop b c d e f g h i j k l"),
         SectionFault::long_field, 5, "AIR row 6: long square"},
        {"a control byte", air_section("a\rb c d e f g h i j k l"), SectionFault::not_a_letter, 5,
         "AIR row 6: not a letter"},
        {"a NUL byte", air_section("a b c d\0 e f g h i j k l"s), SectionFault::nul_byte, 5,
         "AIR row 6: NUL byte"},
        {"a NUL byte in a row that breaks the layout too", air_section("a b\0 c"s),
         SectionFault::nul_byte, 5, "AIR row 6: NUL byte"},
        {"a NUL byte on the marker's line", "\x01\0\n"s + air_section(good).substr(10),
         SectionFault::nul_byte, -1, "AIR: NUL after marker"},
        {"a NUL byte where the end byte belongs", air_section(good).insert(10 + 24 * 13, "\0"s),
         SectionFault::nul_byte, 13, "AIR row 14: NUL byte"},
        {"text after the marker", "\x01 AIR\n" + air_section(good).substr(10),
         SectionFault::text_after_marker, -1, "AIR: text after marker"},
        {"twelve rows", rows12, SectionFault::too_few_rows, -1, "AIR: only 12 rows"},
        {"fourteen rows", air_section(good).insert(10, good + "\n"), SectionFault::too_many_rows,
         -1, "AIR: more than 13 rows"},
        {"end byte inside a row", air_section("a b c\x02 d e f g h i j k l"),
         SectionFault::end_inside_row, 5, "AIR row 6: ends mid-row"},
        {"no end byte", air_section(good).substr(0, air_section(good).size() - 1),
         SectionFault::no_end_byte, -1, "AIR: no end after row 13"},
        {"no marker", "no tablets here\n", SectionFault::no_marker, -1,
         "spirit.txt: no AIR tablet"},
        {"empty text", "", SectionFault::no_marker, -1, "spirit.txt: no AIR tablet"},
    };
    // Holds a valid tablet rather than zeros, so both clearing and partial writing would show. Its
    // second row starts with d where the cases' second row starts with a, so even rows copied
    // before the fault was met would be noticed.
    TabletGrid before{};
    ASSERT_EQ(read_tablet_section(section(1, plain_squares()) + "\x02", 1, before).fault,
              SectionFault::none);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabletGrid grid = before;
        const tablet::SectionResult result = read_tablet_section(c.text, 1, grid);
        EXPECT_EQ(result.fault, c.fault);
        EXPECT_EQ(result.row, c.row);
        EXPECT_TRUE(same_grid(grid, before));

        char message[80];
        // The result carries no tablet name, so the caller supplies it along with the size of its
        // buffer.
        tablet::describe_section_fault(result, "AIR", message, sizeof message);
        EXPECT_STREQ(message, c.message);
    }
}

TEST(TabletFile, ANulByteRefusesOnlyTheSectionItStandsIn) {
    // The byte is overwritten, not inserted, so the text keeps its length and the later sections
    // their offsets.
    const std::string text = test_tablet::shipped_with_row(
        2, 2, [](std::string& t, std::size_t water_row_3) { t[water_row_3 + 4] = '\0'; });
    TabletGrid grid{};
    const tablet::SectionResult water = read_tablet_section(text, 2, grid);
    EXPECT_EQ(water.fault, SectionFault::nul_byte);
    EXPECT_EQ(water.row, 2);
    // AIR stands before the NUL, FIRE and EARTH after it. Finding those two needs the text's
    // length: a search that took the NUL for the end would report no marker.
    for (int key : {1, 3, 4}) {
        EXPECT_EQ(read_tablet_section(text, key, grid).fault, SectionFault::none) << key;
    }
    // The grid holds EARTH here because key 4 is read last in the loop.
    EXPECT_STREQ(grid.at(11, 12).text, "m") << "EARTH, after the NUL byte, reads whole";
}

}  // namespace

// SPDX-License-Identifier: MIT
// The squares each name reads and the spellings enumerated from their readings.
#include "tablet/spellings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tablet/name_squares.h"

namespace {

using tablet::NameSquares;
using tablet::SpelledName;
using tablet::squares_of;

// Flattens the first `count` squares to (column, row) pairs, so that one == in a test judges the
// number of squares, their places and their order together.
std::vector<std::pair<int, int>> pairs(const NameSquares& squares) {
    std::vector<std::pair<int, int>> out;
    out.reserve(static_cast<std::size_t>(squares.count));
    for (int i = 0; i < squares.count; ++i) {
        out.emplace_back(squares.squares[i].column, squares.squares[i].row);
    }
    return out;
}

using Pairs = std::vector<std::pair<int, int>>;

// The Spirit starts at the selected square and runs right through its quadrant's four columns
// beside the cross, wrapping at the edge: from column 3 it reads 3, 4, 0, 1 and skips 2. The Kerub
// takes the same columns in the quadrant's top row, 0 or 7. The other two names depend on the
// quadrant alone.
TEST(NameSquares, SquareNamesReadAroundTheSelectedSquare) {
    struct Case {
        const char* what;
        SpelledName name;
        int column, row;
        Pairs squares;
    };
    // The tablet names here only label failures: squares_of is given no tablet, as the places are
    // the same on all four.
    const Case cases[] = {
        {"AIR (3,4) spirit", SpelledName::spirit, 3, 4, {{3, 4}, {4, 4}, {0, 4}, {1, 4}}},
        {"AIR (3,4) kerub", SpelledName::kerub, 3, 4, {{3, 0}, {4, 0}, {0, 0}, {1, 0}}},
        {"FIRE (11,12) spirit",
         SpelledName::spirit,
         11,
         12,
         {{11, 12}, {7, 12}, {8, 12}, {10, 12}}},
        {"FIRE (11,12) kerub", SpelledName::kerub, 11, 12, {{11, 7}, {7, 7}, {8, 7}, {10, 7}}},
        {"FIRE (11,12) intelligence",
         SpelledName::intelligence,
         11,
         12,
         {{9, 7}, {9, 8}, {9, 9}, {9, 10}, {9, 11}, {9, 12}}},
        {"FIRE (11,12) control force",
         SpelledName::control_force,
         11,
         12,
         {{7, 8}, {8, 8}, {9, 8}, {10, 8}, {11, 8}}},
        {"WATER (8,2) intelligence",
         SpelledName::intelligence,
         8,
         2,
         {{9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}}},
        {"EARTH (0,9) control force",
         SpelledName::control_force,
         0,
         9,
         {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pairs(squares_of(c.name, c.column, c.row)), c.squares) << c.what;
}

// The last argument counts the seniors from 0, and the column and row are passed as 0 since no
// selected square matters here.
TEST(NameSquares, SeniorsStartAtTheCentreOfTheCross) {
    EXPECT_EQ(pairs(squares_of(SpelledName::senior, 0, 0, 3)),
              (Pairs{{5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}}));
    for (int k : {0, 2, 5})
        EXPECT_EQ(pairs(squares_of(SpelledName::senior, 0, 0, k))[0], std::pair(6, 6)) << k;
    for (int k : {1, 3, 4})
        EXPECT_EQ(pairs(squares_of(SpelledName::senior, 0, 0, k))[0], std::pair(5, 6)) << k;
}

std::vector<std::string> entries(const buffers::AlternativesTable& table, int count) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.emplace_back(table.entries[i]);
    return out;
}

TEST(Spellings, RunLikeAnOdometerWithTheFirstSquareFastest) {
    buffers::TabletGrid grid{};
    const char* readings[] = {"ab", "c", "def", "g"};
    for (int i = 0; i < 4; ++i) std::strcpy(grid.at(i, 0).text, readings[i]);
    NameSquares squares;
    squares.count = 4;
    for (int i = 0; i < 4; ++i) squares.squares[i] = {static_cast<std::int8_t>(i), 0};

    buffers::AlternativesTable table;
    // Filled with a letter first, so the checks for empty entries below pass only if the
    // enumeration itself clears what it doesn't use.
    std::memset(&table, 'x', sizeof table);
    ASSERT_EQ(tablet::enumerate_spellings(grid, squares, table), 6);
    // Entry n takes letter n % 2 of "ab" and letter (n / 2) % 3 of "def": entry 3 is b, c, e, g.
    EXPECT_EQ(entries(table, 6),
              (std::vector<std::string>{"acdg", "bcdg", "aceg", "bceg", "acfg", "bcfg"}));
    EXPECT_EQ(table.entries[6][0], '\0') << "entries past the count are empty";
    EXPECT_EQ(table.entries[47][0], '\0');
}

TEST(Spellings, KeepTheFirst48WhenTheReadingsMultiplyPastThem) {
    buffers::TabletGrid grid{};
    NameSquares squares;
    squares.count = 7;
    for (int i = 0; i < 7; ++i) {
        std::strcpy(grid.at(i, 6).text, "01");
        squares.squares[i] = {static_cast<std::int8_t>(i), 6};
    }
    buffers::AlternativesTable table;
    ASSERT_EQ(tablet::enumerate_spellings(grid, squares, table), 48);  // of 128
    // With two readings a square, bit i of n picks the letter of square i, lowest bit first: entry
    // 5 is "1010000". The last one kept, 47, is "1111010", so the seventh square never leaves its
    // first reading.
    for (int n = 0; n < 48; ++n) {
        std::string expected;
        for (int bit = 0; bit < 7; ++bit) expected += (n >> bit) & 1 ? '1' : '0';
        EXPECT_EQ(std::string(table.entries[n]), expected) << n;
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "dictionary/line_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The shown form of `line` from `counter`: drawn bytes at their columns, '_' over the columns a
// TAB run blanks, '~' where nothing is drawn; column 1 is the string's first character.
std::string shown(const std::string& line, std::uint16_t counter, std::uint16_t* end = nullptr) {
    std::string row(80, '~');
    std::uint16_t after = dictionary::lay_out_line(
        line.data(), line.data() + line.size(), counter,
        [&](std::uint16_t col, char byte) { row.at(col - 1) = byte; },
        [&](std::uint16_t from, std::uint16_t to) {
            for (std::uint16_t col = from; col < to; ++col) row.at(col - 1) = '_';
        });
    if (end != nullptr) *end = after;
    row.erase(row.find_last_not_of('~') + 1);
    return row;
}

std::string gap(std::size_t columns) { return std::string(columns, '_'); }

TEST(LineLayout, PlacesBytesWithTwoTabStopsAndHiddenFullStops) {
    struct Case {
        std::string line;
        std::uint16_t counter;
        std::string row;
        std::uint16_t end;
    } cases[] = {
        {"BITOM\tFIRE\t.194", 3, "~~BITOM" + gap(9) + "FIRE" + gap(20) + "194", 44},
        {"A\t\tB", 3, "~~A" + gap(13) + "B", 18},  // a run of TABs is one advance
        {"A\tB\tC\tD", 3, "~~A" + gap(13) + "B" + gap(23) + "CD", 43},  // no third stop
        {"A.B..C", 3, "~~ABC", 6},
        {"\tX", 17, std::string(16, '~') + gap(24) + "X", 42},  // at a stop: on to the next
        {std::string(39, 'Y') + "\tZ", 3, "~~" + std::string(39, 'Y') + "Z", 43},  // past 41
        {"", 3, "", 3},
    };
    for (const Case& c : cases) {
        std::uint16_t end = 0;
        EXPECT_EQ(shown(c.line, c.counter, &end), c.row) << c.line;
        EXPECT_EQ(end, c.end) << c.line;
        EXPECT_EQ(dictionary::shown_end(c.line.data(), c.line.data() + c.line.size(), c.counter),
                  c.end);
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "dictionary/line_scan.h"

#include <gtest/gtest.h>

#include "tests/dictionary/scan_test_support.h"

namespace {

TEST(LineScan, FindsTheBoundsOfTheLineThatHoldsAPosition) {
    test_dictionary::ExactText text("AB\nCD\n\nEF");  // lines "AB", "CD", "", "EF" (no LF)
    struct Case {
        std::uint16_t position, start, end;
    } cases[] = {
        {0, 0, 2},             // the first line starts at the text start
        {1, 0, 2}, {2, 0, 2},  // an LF belongs to the line it ends
        {3, 3, 5}, {6, 6, 6},  // an empty line
        {7, 7, 9}, {9, 7, 9},  // the last line ends at the text end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dictionary::line_start(text.data(), c.position), c.start) << c.position;
        EXPECT_EQ(dictionary::line_end(text.data(), text.length(), c.position), c.end)
            << c.position;
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "dictionary/number_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dictionary/scan_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// Checks the scan that finds dictionary entries by number. The helper repeats next_number_match
// over an exact-size copy of the text, passing the position on from call to call, and gathers the
// lines found until the scan reports none. The last test makes the calls by hand to pin down where
// the position rests between them.
Lines number_matches(const std::string& bytes, std::int16_t target) {
    test_dictionary::ExactText text(bytes);
    return test_dictionary::all_lines(text, [&](std::uint16_t& position) {
        return dictionary::next_number_match(text.data(), text.length(), target, position);
    });
}

TEST(NumberScan, FindsEveryEntryWhoseNumberEqualsTheTarget) {
    // Each line is named for the case it tries. WRAPPED matches 194 because 65730 - 65536 = 194,
    // and NEXT reads as 0 because the 194 below it belongs to another line.
    const std::string text =
        "HEADING 194\n"
        "BITOM\tFIRE\t.194\n"
        "BLANK\t. 194\n"
        "TAB\t.\t194 AND MORE.5\n"
        "NONE\t.\n"
        "ZERO\t.-0\n"
        "WRAPPED\t.65730\n"
        "FIRST\t.12.194\n"
        ".194\n"
        "NEXT\t.\n"
        "194\n"
        "LAST\t.5";
    struct Case {
        std::int16_t target;
        Lines lines;
    } cases[] = {
        {194,
         {"BITOM\tFIRE\t.194", "BLANK\t. 194", "TAB\t.\t194 AND MORE.5", "WRAPPED\t.65730",
          ".194"}},
        {0, {"NONE\t.", "ZERO\t.-0", "NEXT\t."}},  // no digits reads as 0
        {12, {"FIRST\t.12.194"}},                  // the first full stop of a line counts
        {5, {"LAST\t.5"}},                         // later full stops are not entries
        {7, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(number_matches(text, c.target), c.lines) << c.target;
}

TEST(NumberScan, FindsNothingWithoutAFullStop) {
    // The target is 0 because an entry without digits reads as 0, so a line wrongly taken for an
    // entry would match here.
    EXPECT_EQ(number_matches("", 0), Lines{});
    EXPECT_EQ(number_matches("NO ENTRIES\nHERE 0\n", 0), Lines{});
}

TEST(NumberScan, RestsOnTheLfOfTheLineFoundSoTheScanGoesOnPastAFinalLf) {
    test_dictionary::ExactText text("A\t.1\nB\t.1\n");
    std::uint16_t position = 0;
    auto first = dictionary::next_number_match(text.data(), text.length(), 1, position);
    ASSERT_TRUE(first);
    // Index 4 is the LF after the first entry; the next call goes on from there and does not find
    // the same full stop again.
    EXPECT_EQ(position, 4);
    auto second = dictionary::next_number_match(text.data(), text.length(), 1, position);
    ASSERT_TRUE(second);
    EXPECT_EQ(text.line(*second), "B\t.1");
    EXPECT_EQ(position, 9);  // still before the end: one more pass of the caller's loop follows
    EXPECT_FALSE(dictionary::next_number_match(text.data(), text.length(), 1, position));
    EXPECT_EQ(position, 10);
}

}  // namespace

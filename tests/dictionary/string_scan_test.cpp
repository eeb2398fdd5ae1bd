// SPDX-License-Identifier: MIT
#include "dictionary/string_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dictionary/scan_test_support.h"

namespace {

using Lines = std::vector<std::string>;

Lines string_matches(const std::string& bytes, const std::string& needle) {
    test_dictionary::ExactText text(bytes);
    return test_dictionary::all_lines(text, [&](std::uint16_t& position) {
        return dictionary::next_string_match(text.data(), text.length(), needle, position);
    });
}

TEST(StringScan, ReturnsEachLineThatHoldsTheTextOnce) {
    const std::string text =
        "BITOM\tFIRE\t.194\n"
        "NANTA\tEARTH\t.121\n"
        "BITOMBITOM\tTWICE\t.388\n"
        "EXARP\tAIR\t.525";
    struct Case {
        std::string needle;
        Lines lines;
    } cases[] = {
        {"BITOM", {"BITOM\tFIRE\t.194", "BITOMBITOM\tTWICE\t.388"}},
        {"RP\tAIR", {"EXARP\tAIR\t.525"}},  // TABs compare like any byte
        {".525", {"EXARP\tAIR\t.525"}},     // the number part is searched too
        {"12", {"NANTA\tEARTH\t.121"}},
        {"bitom", {}},  // bytes compare exactly: lower case finds nothing
        {"ZZZ", {}},
        {"", {}},  // an empty text matches nothing
    };
    for (const Case& c : cases) EXPECT_EQ(string_matches(text, c.needle), c.lines) << c.needle;
}

TEST(StringScan, StaysInsideTheText) {
    struct Case {
        std::string text, needle;
        Lines lines;
    } cases[] = {
        {"", "A", {}},          {"AB", "ABC", {}},  // a needle that would run past the end
        {"XAB", "AB", {"XAB"}}, {"\nAB\n", "AB", {"AB"}}, {"A\nB", "B", {"B"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(string_matches(c.text, c.needle), c.lines) << c.text << " / " << c.needle;
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "dictionary/number_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/dictionary/scan_test_support.h"

namespace {

TEST(NumberRule, ReadsBlanksSignAndDigitsModulo65536) {
    struct Case {
        std::string text;
        std::int16_t value;
    } cases[] = {
        {"194", 194},
        {"", 0},
        {"abc", 0},
        {" \t \t194", 194},  // blanks and TABs are skipped
        {"+194", 194},
        {"-5", -5},
        {"007", 7},
        {"12abc", 12},  // digits end at the first byte that is not one
        {" 5 6", 5},
        {"- 5", 0},  // the digits must follow the sign directly
        {"+-5", 0},  // only one sign
        {"--5", 0},
        {"\r5", 0},  // only blanks and TABs are skipped, no other white space
        {"\n5", 0},
        {"32767", 32767},
        {"32768", -32768},
        {"65536", 0},
        {"65730", 194},
        {"-32769", 32767},
        {"99999999999", -6145},  // 99999999999 mod 65536 is 59391
        {"-99999999999", 6145},
    };
    for (const Case& c : cases) {
        test_dictionary::ExactText text(c.text);
        EXPECT_EQ(dictionary::parse_number(text.data(), text.data() + text.length()), c.value)
            << '"' << c.text << '"';
    }
}

TEST(NumberRule, StopsAtTheEndItIsGiven) {
    test_dictionary::ExactText text("1234");
    EXPECT_EQ(dictionary::parse_number(text.data(), text.data() + 2), 12);
}

TEST(EntryNumber, ReadsTheNumberAfterTheFullStopFromItsOwnLineOnly) {
    struct Case {
        std::string text;
        std::uint16_t dot;
        std::int16_t value;
    } cases[] = {
        {"BITOM\t.194\nX.5\n", 6, 194},
        {"A. \t 42 MORE\n", 1, 42},
        {"A.-3", 1, -3},
        {"A.\n42\n", 1, 0},  // the next line's number is not this entry's
        {"A.", 1, 0},        // a full stop that ends the text
        {"A.7.8", 1, 7},
    };
    for (const Case& c : cases) {
        test_dictionary::ExactText text(c.text);
        EXPECT_EQ(dictionary::entry_number(text.data(), text.length(), c.dot), c.value) << c.text;
    }
}

}  // namespace

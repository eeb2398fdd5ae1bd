// SPDX-License-Identifier: MIT
#include "gematria/word_value.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "buffers/shared_buffers.h"
#include "gematria/letter_value.h"

namespace {

// string::copy adds no terminator, so the buffer is zeroed first and at most 63 of its 64 bytes
// are filled. The sum comes back through the global word_value.
std::int16_t value_of(const std::string& word) {
    buffers::allocate_shared_buffers();
    std::memset(buffers::current_word, 0, buffers::kCurrentWordBytes);
    word.copy(buffers::current_word, buffers::kCurrentWordBytes - 1);
    gematria::compute_word_value();
    return gematria::word_value;
}

// The bytes C1 and E1 are A and a with the top bit set, so code that dropped that bit would count
// them.
TEST(WordValue, SumsTheLetterValuesOfTheSharedWord) {
    struct Case {
        std::string word;
        std::int16_t value;
    } cases[] = {
        {"BITOM", 194},
        {"EXARP", 525},
        {"HCOMA", 427},
        {"NANTA", 121},
        {"ABC", 311},
        {"abc", 311},  // case does not matter
        {"A B", 11},   // a blank counts 0
        {"1234", 0},
        {"", 0},
        {"\xC1\xE1@[`{", 0},  // bytes 128 and up, and the neighbours of A-Z and a-z, count 0
        {std::string(29, 'X'), 11600},
        {std::string(63, 'X'), 25200},  // the largest value the buffer can hold
    };
    for (const Case& c : cases) EXPECT_EQ(value_of(c.word), c.value) << c.word;
}

// The value is a global that outlives each call: a sum not started from 0 would still read 194 for
// the empty word.
TEST(WordValue, OverwritesTheValueOfTheWordBefore) {
    EXPECT_EQ(value_of("BITOM"), 194);
    EXPECT_EQ(value_of(""), 0);
}

// All 64 bytes hold X, worth 400 each, so the sum must stop at 25600. The terminator is put back
// at the end because the buffer is shared.
TEST(WordValue, ReadsNoFurtherThanTheBufferWhenItHoldsNoTerminator) {
    buffers::allocate_shared_buffers();
    std::memset(buffers::current_word, 'X', buffers::kCurrentWordBytes);
    gematria::compute_word_value();
    EXPECT_EQ(gematria::word_value, 64 * 400);
    buffers::current_word[0] = '\0';
}

// Each letter is compared with the first of its group, in both cases; only equality is checked
// here, not the value itself.
TEST(LetterValue, GivesLettersThatShareAValueTheSameNumber) {
    const char* groups[] = {"CKck", "GLgl", "IJYijy", "PTZptz", "UVWuvw"};
    for (const char* group : groups) {
        for (const char* p = group + 1; *p != '\0'; ++p) {
            EXPECT_EQ(gematria::letter_value(*p), gematria::letter_value(group[0])) << *p;
        }
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "platform/host/shared/paste_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/pc_test.h"

namespace {

using Words = std::vector<std::uint16_t>;

// The words are listed in typing order; an empty list means that nothing of the text can be typed.
struct PasteCase {
    const char* text;
    Words words;
};

// Characters with no key on the US layout get scan code 0 and their code page 437 byte, so é
// becomes 0x0082. A bad sequence costs only its own bytes: after the stray 0xC3 the "(" is still
// typed, as 0x0A28.
TEST(PasteKeyWords, TypesWhatCodePage437ShowsAndDropsTheRest) {
    const PasteCase cases[] = {
        {"bA !", {0x3062, 0x1E41, 0x3920, 0x0221}},
        {"a\nb", {0x1E61, 0x1C0D, 0x3062}},
        {"a\r\nb\r", {0x1E61, 0x1C0D, 0x3062}},  // CR LF is one Enter
        {"\t\x1B\x08\x7F\x01x", {0x2D78}},       // control codes never act as keys
        {"\xC3\xA9\xE2\x95\x94\xC2\xA0", {0x0082, 0x00C9, 0x00FF}},  // é ╔ no-break space
        {"\xE2\x98\xBA\xE2\x82\xAC\xF0\x9F\x98\x80z", {0x2C7A}},     // ☺ € and an emoji
        {"\xC3(\xC0\xAF\xED\xA0\x80\xFF.", {0x0A28, 0x342E}},        // not UTF-8
        {"\xE2\x95", {}},                                            // cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::paste_key_words(c.text), c.words) << c.text;
    }
}

// The fixture has the same name as the class under test, so the tests must write
// platform::PasteFeeder in full to get the feeder.
class PasteFeeder : public test_support::PcTest {};

TEST_F(PasteFeeder, FeedsALongPasteWholeAsTheProgramTakesItsKeys) {
    const std::string text = "the forty-odd characters of a long paste!\nand a second line";
    const Words expected = platform::paste_key_words(text);
    // With more than two bufferfuls, a single feed cannot deliver the paste, so the loop below has
    // to refill the buffer as it drains.
    ASSERT_GT(expected.size(), 2u * platform::KeyboardBios::kBufferWords);
    auto& keyboard = platform::pc().keyboard();
    keyboard.push(0x011B);  // a key typed before the paste stays first

    platform::PasteFeeder feeder;
    feeder.add(text);
    Words taken;
    EXPECT_EQ(keyboard.read_key(), 0x011B);
    // Both conditions are needed: the feeder can be empty while its last keys still sit in the
    // buffer.
    for (int round = 0; feeder.pending() || keyboard.queued() > 0; ++round) {
        // The paste is 59 keys at three a round, about 20 rounds; the bound turns a feeder that
        // stops moving keys into a failure instead of an endless loop.
        ASSERT_LT(round, 100);
        feeder.feed(keyboard);
        EXPECT_LE(keyboard.queued(), platform::KeyboardBios::kBufferWords);
        // The program takes a few keys between polls.
        for (int n = 0; n < 3 && keyboard.queued() > 0; ++n) taken.push_back(keyboard.read_key());
    }
    EXPECT_EQ(taken, expected);
}

TEST_F(PasteFeeder, MovesNothingIntoAFullBuffer) {
    auto& keyboard = platform::pc().keyboard();
    for (int n = 0; n < platform::KeyboardBios::kBufferWords; ++n) keyboard.push(0x1E61);
    platform::PasteFeeder feeder;
    feeder.add("xy");
    // The return value counts the words moved, so a full buffer gives 0 and the text stays
    // pending; after one read below, exactly one word fits.
    EXPECT_EQ(feeder.feed(keyboard), 0);
    EXPECT_TRUE(feeder.pending());
    keyboard.read_key();
    EXPECT_EQ(feeder.feed(keyboard), 1);
    feeder.add("z");  // a second paste queues behind the first
    while (keyboard.queued() > 1) keyboard.read_key();
    // The loop above leaves only "x" in the buffer, so the two words moved now are the "y" left
    // over from the first paste and the "z" of the second.
    EXPECT_EQ(feeder.feed(keyboard), 2);
    EXPECT_FALSE(feeder.pending());
    EXPECT_EQ(keyboard.read_key(), 0x2D78);
    EXPECT_EQ(keyboard.read_key(), 0x1579);
    EXPECT_EQ(keyboard.read_key(), 0x2C7A);
}

TEST_F(PasteFeeder, KeysTypedDuringAPasteComeAfterIt) {
    auto& keyboard = platform::pc().keyboard();
    platform::PasteFeeder feeder;
    feeder.type(keyboard, 0x011B);  // no paste waiting: straight into the buffer
    EXPECT_EQ(keyboard.queued(), 1);
    feeder.add(std::string(20, 'a'));
    feeder.feed(keyboard);
    // This Enter must not overtake pasted characters still held by the feeder, so it has to queue
    // behind them instead of going straight into the buffer.
    feeder.type(keyboard, 0x1C0D);
    Words taken;
    while (feeder.pending() || keyboard.queued() > 0) {
        // Feeding before reading matters: when the buffer is empty but the feeder is not, this
        // puts a key there for read_key to take.
        feeder.feed(keyboard);
        taken.push_back(keyboard.read_key());
    }
    Words expected{0x011B};
    expected.insert(expected.end(), 20, 0x1E61);
    expected.push_back(0x1C0D);
    EXPECT_EQ(taken, expected);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "platform/host/shared/journey_code.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/host/shared/journey_recorder.h"
#include "platform/host/shared/key_map.h"
#include "platform/mouse_driver.h"

namespace {

using platform::Journey;
using platform::JourneyStep;

std::uint16_t typed(char c) { return platform::bios_key_word_for_char(c); }

// A journey of every kind of step: typed characters, keys without a character, clicks released
// where they were pressed and elsewhere, the screen's corners.
Journey mixed_journey() {
    const std::uint16_t enter = 0x1C0D, alt_e = 0x1200, f1 = 0x3B00;
    return {
        JourneyStep::key(enter),      JourneyStep::key(alt_e),        JourneyStep::key(typed('s')),
        JourneyStep::key(typed('W')), JourneyStep::press(45, 87),     JourneyStep::release(45, 87),
        JourneyStep::press(0, 14),    JourneyStep::release(639, 349), JourneyStep::key(f1),
        JourneyStep::key(typed(' ')), JourneyStep::key(typed('~'))};
}

TEST(JourneyCode, GivesBackEveryStepInAFewCharactersEach) {
    const Journey journey = mixed_journey();
    const std::string code = platform::encode_journey(journey);
    ASSERT_EQ(code.rfind("v1.", 0), 0U);
    for (char c : code.substr(3)) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << code;
    }
    EXPECT_EQ(platform::decode_journey(code.substr(3)), journey);
    EXPECT_LE(static_cast<double>(code.size() - 3) / static_cast<double>(journey.size()), 8.0);
    EXPECT_EQ(platform::decode_journey(""), Journey{});
}

TEST(JourneyCode, RefusesWhatItDoesNotWrite) {
    const std::string good = platform::encode_journey(mixed_journey()).substr(3);
    const std::string cases[] = {
        good.substr(0, good.size() - 2),  // a step cut short
        "A",                              // one character is no byte
        "AA=A",                           // outside the alphabet
        "AAAA",                           // byte 00h is no tag
        "Av___w",                         // a press on a pixel off the screen
        "Aw",                             // a release before any press
        "fw",                             // 7Fh is not a typed character
        "AWEe",                           // a key word of a typed character written long
    };
    for (const auto& code : cases) EXPECT_EQ(platform::decode_journey(code), std::nullopt) << code;
}

TEST(JourneyRecorder, KeepsKeysAndTheLeftButtonsChangesOnly) {
    platform::JourneyRecorder recorder;
    const auto left = platform::MouseDriver::kLeftButton;
    const auto right = platform::MouseDriver::kRightButton;
    recorder.key_taken(typed('a'));
    recorder.mouse_reported(0, 10, 20);     // a move: no step
    recorder.mouse_reported(left, 11, 21);  // press
    recorder.mouse_reported(left, 30, 40);  // dragged: no step
    recorder.mouse_reported(left | right, 30, 40);
    recorder.mouse_reported(right, 31, 41);  // release, the right button still down
    recorder.mouse_reported(0, 31, 41);
    EXPECT_EQ(recorder.journey(), (Journey{JourneyStep::key(typed('a')), JourneyStep::press(11, 21),
                                           JourneyStep::release(31, 41)}));
}

TEST(JourneyRecorder, LetsGoOfAJourneyTooLongForAnyLink) {
    platform::JourneyRecorder recorder;
    for (std::size_t i = 0; i <= platform::JourneyRecorder::kMaxSteps; ++i)
        recorder.key_taken(typed('a'));
    EXPECT_TRUE(recorder.too_long());
    EXPECT_TRUE(recorder.journey().empty());
}

}  // namespace

// SPDX-License-Identifier: MIT
// What becomes of a step the program does not take within its polls, under each rule a feed is
// made with: a pointer step is dropped under both; a key is dropped under a script's rule and
// refused under a link's, and never stays in the keyboard buffer.
#include "platform/host/shared/step_feed.h"

#include <gtest/gtest.h>

#include "platform/host/shared/key_map.h"

namespace {

using platform::FedStep;
using platform::Host;
using platform::StepFeed;
using Outcome = StepFeed::Outcome;

TEST(StepFeed, AStepNotTakenWithinItsPollsIsDroppedOrRefusedByTheFeedsRule) {
    constexpr long kPolls = 3;
    const FedStep key{FedStep::Kind::key, platform::bios_key_word_for_char('a'), 0, 0};
    const FedStep press{FedStep::Kind::press, 0, 10, 20};
    struct Case {
        StepFeed::KeyNotTaken rule;
        FedStep step;
        Outcome after_the_polls;
    };
    const Case cases[] = {
        {StepFeed::KeyNotTaken::dropped, key, Outcome::dropped},
        {StepFeed::KeyNotTaken::refused, key, Outcome::refused},
        {StepFeed::KeyNotTaken::dropped, press, Outcome::dropped},
        {StepFeed::KeyNotTaken::refused, press, Outcome::dropped},
    };
    for (const Case& c : cases) {
        platform::Pc pc;
        StepFeed feed(kPolls, c.rule);
        // Polls that look only at the keyboard: the key is pushed and waits, the press is unseen.
        for (long i = 0; i < kPolls; ++i)
            EXPECT_EQ(feed.poll(pc, Host::Poll::key_check, c.step), Outcome::waiting);
        EXPECT_EQ(feed.poll(pc, Host::Poll::key_check, c.step), c.after_the_polls);
        EXPECT_FALSE(pc.keyboard().key_waiting());
        EXPECT_EQ(pc.mouse_driver().buttons(), 0);
    }
}

TEST(StepFeed, AKeyIsTakenWhenTheProgramTakesItAndAPointerStepOnAMousePoll) {
    platform::Pc pc;
    StepFeed feed(3, StepFeed::KeyNotTaken::refused);
    const FedStep key{FedStep::Kind::key, platform::bios_key_word_for_char('a'), 0, 0};
    EXPECT_EQ(feed.poll(pc, Host::Poll::key_check, key), Outcome::waiting);
    EXPECT_EQ(feed.key_taken(key, platform::bios_key_word_for_char('b')), Outcome::waiting);
    EXPECT_EQ(feed.key_taken(key, pc.keyboard().read_key()), Outcome::taken);

    const FedStep move{FedStep::Kind::move, 0, 10, 20};
    EXPECT_EQ(feed.poll(pc, Host::Poll::key_check, move), Outcome::waiting);
    EXPECT_EQ(feed.poll(pc, Host::Poll::mouse, move), Outcome::taken);
    EXPECT_EQ(pc.mouse_driver().x(), 10);
    const FedStep right{FedStep::Kind::right_press, 0, 10, 20};
    EXPECT_EQ(feed.poll(pc, Host::Poll::mouse, right), Outcome::taken);
    EXPECT_EQ(pc.mouse_driver().buttons(), platform::MouseDriver::kRightButton);
}

}  // namespace

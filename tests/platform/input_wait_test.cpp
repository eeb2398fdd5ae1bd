// SPDX-License-Identifier: MIT
// The host's waiting rule on the call sequences of the programs' loops: queued keys reach a loop
// that asks for keys without a wait, while a loop that only follows the mouse, or one that asks
// for keys and never takes them, keeps waiting and does not spin.
#include "platform/host/shared/input_wait.h"

#include <gtest/gtest.h>

namespace {

using platform::Host;
using platform::InputWait;
using Poll = Host::Poll;

TEST(InputWait, EveryPollMayWaitWhileNoKeyIsQueued) {
    InputWait wait;
    for (Poll kind : {Poll::key_check, Poll::mouse, Poll::key_read, Poll::mouse, Poll::mouse})
        EXPECT_TRUE(wait.may_wait(kind, false));
}

TEST(InputWait, ALoopThatTakesQueuedKeysNeverWaits) {
    // Each turn of the menu's input loop: a mouse poll, "is a key waiting", then the read's own
    // check before it takes the key.
    InputWait wait;
    EXPECT_TRUE(wait.may_wait(Poll::mouse, false));  // the button's release, no key yet polled
    EXPECT_FALSE(wait.may_wait(Poll::key_check, true));
    for (int key = 0; key < 16; ++key) {
        EXPECT_FALSE(wait.may_wait(Poll::mouse, true)) << "key " << key;
        EXPECT_FALSE(wait.may_wait(Poll::key_check, true)) << "key " << key;
        EXPECT_FALSE(wait.may_wait(Poll::key_check, true)) << "key " << key;
        wait.key_taken();
    }
}

TEST(InputWait, ALoopThatFollowsOnlyTheMouseWaitsAtEveryPollWhileKeysSit) {
    InputWait wait;
    for (int poll = 0; poll < 100; ++poll) EXPECT_TRUE(wait.may_wait(Poll::mouse, true));
}

TEST(InputWait, ALoopThatAsksForKeysButNeverTakesOneWaitsAfterAFewTurns) {
    for (bool with_mouse : {false, true}) {
        InputWait wait;
        int turns_without_a_wait = 0;
        for (int turn = 0; turn < 100; ++turn) {
            bool waited = with_mouse && wait.may_wait(Poll::mouse, true);
            waited = wait.may_wait(Poll::key_check, true) || waited;
            turns_without_a_wait += !waited;
        }
        EXPECT_LE(turns_without_a_wait, InputWait::kUntakenKeyPolls) << "with mouse " << with_mouse;
        EXPECT_GE(turns_without_a_wait, InputWait::kUntakenKeyPolls - 1)
            << "with mouse " << with_mouse;

        // A key taken gives the next ones their turns without waiting again.
        wait.key_taken();
        EXPECT_FALSE(wait.may_wait(Poll::key_check, true));
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// The replay of a journey into the PC, as every host does it before the program's first frame is
// shown: a key goes into the keyboard buffer and the next waits until the program has taken it; a
// press or release moves the pointer on one mouse poll and changes the button on the next, each
// poll reporting its change. The window, the page and the headless driver all replay a link
// through this one feeder, so a link gives the same frame on each.
//
// The steps are fed as the headless host feeds its script's (step_feed.h). Each may wait
// kPollsPerStep of the program's own input polls, never a time, so the answer is the same on every
// machine and build. A pointer step the program does not see within them is dropped: the program
// was in a wait for a key that does not look at the mouse. A key it does not take within them
// ends the replay there: the link is refused, and refused_step() says which of the journey's
// steps it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/host.h"
#include "platform/host/shared/journey.h"
#include "platform/host/shared/step_feed.h"
#include "platform/pc.h"

namespace platform {

class ReplayFeeder {
public:
    // Every loop of the program that waits for a key asks for one at each turn and takes it at
    // once; a key waiting this long is one the screen the journey reached has no use for.
    static constexpr long kPollsPerStep = 64;

    void start(const Journey& journey);
    // True while steps are left.
    bool active() const { return !steps_.empty(); }

    // The host's poll while active: feeds the step due.
    void poll(Pc& pc, Host::Poll kind);
    void key_taken(std::uint16_t key_word);

    // The step of the journey, counted from 1, whose key the program did not take; 0 when none.
    std::size_t refused_step() const { return refused_step_; }

private:
    struct Feed {
        FedStep input;
        std::size_t step;  // the journey's step it comes from, counted from 1
    };
    // The step due is done with; refused ends the replay.
    void done(StepFeed::Outcome outcome);

    std::deque<Feed> steps_;
    StepFeed feed_{kPollsPerStep, StepFeed::KeyNotTaken::refused};
    std::size_t refused_step_ = 0;
};

}  // namespace platform

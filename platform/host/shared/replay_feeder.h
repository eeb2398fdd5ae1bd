// SPDX-License-Identifier: MIT
// The replay of a journey into the PC, as a host does it before the program's first frame is
// shown: a key goes into the keyboard buffer and the next waits until the program has taken it; a
// press or release moves the pointer on one mouse poll and changes the button on the next, each
// poll reporting its change. These are the headless driver's rules for its key, move, press and
// release steps, so a link replayed here gives the frame the driver gives. A step the program
// does not take within kPollsPerStep polls is dropped, as the driver drops it.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/host.h"
#include "platform/host/shared/journey.h"
#include "platform/pc.h"

namespace platform {

class ReplayFeeder {
public:
    static constexpr long kPollsPerStep = 100000;

    void start(const Journey& journey);
    // True while steps are left.
    bool active() const { return !steps_.empty(); }

    // The host's poll while active: feeds the step due.
    void poll(Pc& pc, Host::Poll kind);
    void key_taken(std::uint16_t key_word);

private:
    struct Feed {
        enum class Kind : std::uint8_t { key, move, press, release } kind;
        std::uint16_t key_word;
        int x, y;
    };
    void advance();

    std::deque<Feed> steps_;
    bool pushed_ = false;
    long polls_ = 0;
};

}  // namespace platform

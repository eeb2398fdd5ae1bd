// SPDX-License-Identifier: MIT
// Opening a link at start-up: the link read, its list checked against the tablet file, and its
// journey (a named link's walk, a recorded link's steps) handed to the host to replay before the
// first frame. A bad link is refused with a sentence and nothing of it is replayed. Used by the
// mains of the window and the page, and by the headless driver's `open` step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/shared/journey.h"

namespace shell {

struct LinkToOpen {
    platform::Journey journey;
    std::string refusal;  // not empty for a bad link, whose journey is then empty
};

// How replaying a journey from a fresh start came out (the replay feeder's rules).
struct JourneyTrial {
    enum class End : std::uint8_t {
        screen_reached,  // the program asked for input after the last step
        program_ended,   // its "Exit program", or any other end
        key_not_taken,   // the key of `step` was not taken
    };
    End end = End::screen_reached;
    std::size_t step = 0;  // key_not_taken: the journey's step, counted from 1
};

// Replays `journey` from a fresh start, with the mouse or without one.
using TryJourney = JourneyTrial (*)(const platform::Journey& journey, bool mouse);

// Reads and checks `link` (a URL or its fragment) for a program that has a mouse or not: without
// one, a link whose journey clicks is refused. A recorded journey is put to `try_journey` when it
// is given; without it the host itself must watch the replay (key_not_taken_refusal, and the
// program's end).
LinkToOpen open_link(std::string_view link, TryJourney try_journey, bool mouse = true);

// The sentence that refuses a link whose key at the journey's `step` was not taken.
std::string key_not_taken_refusal(std::size_t step);

}  // namespace shell

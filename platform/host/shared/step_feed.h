// SPDX-License-Identifier: MIT
// Input steps fed into the PC one at a time, as the headless host's script and every host's
// replay of a link feed them: a key goes into the keyboard buffer and counts as taken when the
// program takes it out; a pointer move or a button change is made on a mouse poll, which reports
// it, and so is taken at once. A step waits at most a given number of the program's input polls.
// A pointer step not seen within them is dropped; what a key not taken means is the feed's
// parameter: dropped too, so that a script goes on with its next step, or refused, so that a
// link's replay ends there. A key not taken never stays in the buffer.
#pragma once

#include <cstdint>

#include "platform/host.h"
#include "platform/pc.h"

namespace platform {

struct FedStep {
    enum class Kind : std::uint8_t { key, move, press, release, right_press, right_release };
    Kind kind = Kind::key;
    std::uint16_t key_word = 0;  // key
    int x = 0, y = 0;            // move
};

class StepFeed {
public:
    // What a key step not taken within the polls means.
    enum class KeyNotTaken : std::uint8_t { dropped, refused };
    // What became of the step at a poll or a key taken.
    enum class Outcome : std::uint8_t { waiting, taken, dropped, refused };

    StepFeed(long polls_per_step, KeyNotTaken key_not_taken)
        : polls_per_step_(polls_per_step), key_not_taken_(key_not_taken) {}

    // The host's poll while `step` is due. Any outcome but waiting makes the next step due.
    Outcome poll(Pc& pc, Host::Poll kind, const FedStep& step);
    // The program took `key_word`: taken when it is `step`'s key, else waiting.
    Outcome key_taken(const FedStep& step, std::uint16_t key_word);
    // The step due is another one, fed from the start.
    void restart() {
        pushed_ = false;
        polls_ = 0;
    }

private:
    long polls_per_step_;
    KeyNotTaken key_not_taken_;
    bool pushed_ = false;  // the key step due is in the keyboard buffer
    long polls_ = 0;       // polls while the step due waits
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// When a host may wait for host events at a poll that found none: the rule that keeps a program
// that polls without pause from spinning, without making it wait for keys it already has. Keys
// in the keyboard buffer are the program's to take, so a poll for keys does not wait while they
// are there, nor does a mouse poll of a loop that also asks for keys (it takes one on its next
// turn). A loop that polls only the mouse still waits at every poll, however many keys are
// queued, and so does a loop that keeps asking for keys without ever taking one, after a few
// turns. Used by the window host and the web host.
#pragma once

#include "platform/host.h"

namespace platform {

class InputWait {
public:
    // Polls of a loop that asks for keys without taking one before it waits again.
    static constexpr int kUntakenKeyPolls = 8;

    // Called at every poll, after the host fed its events in: whether this poll may wait,
    // given whether keys are waiting in the keyboard buffer.
    bool may_wait(Host::Poll kind, bool keys_waiting) {
        const bool after_key_poll = last_was_key_poll_;
        last_was_key_poll_ = kind != Host::Poll::mouse;
        if (!keys_waiting) return true;
        if (kind == Host::Poll::mouse) return !after_key_poll;
        if (untaken_key_polls_ >= kUntakenKeyPolls) return true;
        ++untaken_key_polls_;
        return false;
    }

    // The program took a key word out of the buffer.
    void key_taken() { untaken_key_polls_ = 0; }

private:
    bool last_was_key_poll_ = false;
    int untaken_key_polls_ = 0;
};

}  // namespace platform

// SPDX-License-Identifier: MIT
#include "platform/host/shared/step_feed.h"

namespace platform {

// Feeds one input step into the PC and tells the caller what became of it. A key is pushed once
// and then waits for key_taken to match it, while a pointer step is applied on the first mouse
// poll and settled at once. Polls that settle nothing count towards the limit, and any outcome but
// waiting resets the state for the next step.
StepFeed::Outcome StepFeed::poll(Pc& pc, Host::Poll kind, const FedStep& step) {
    using Kind = FedStep::Kind;
    if (step.kind == Kind::key) {
        // A push that fails is tried again on the next poll.
        if (!pushed_) pushed_ = pc.keyboard().push(step.key_word);
    } else if (kind == Host::Poll::mouse) {
        MouseDriver& mouse = pc.mouse_driver();
        const std::uint16_t buttons = mouse.buttons();
        switch (step.kind) {
            case Kind::move:
                mouse.host_move(step.x, step.y);
                break;
            case Kind::press:
                mouse.host_buttons(buttons | MouseDriver::kLeftButton);
                break;
            case Kind::release:
                mouse.host_buttons(buttons & ~MouseDriver::kLeftButton);
                break;
            case Kind::right_press:
                mouse.host_buttons(buttons | MouseDriver::kRightButton);
                break;
            case Kind::right_release:
                mouse.host_buttons(buttons & ~MouseDriver::kRightButton);
                break;
            case Kind::key:
                break;
        }
        // This very poll reports the change, so the program has seen it.
        restart();
        return Outcome::taken;
    }
    // With a limit of 64, polls 1 to 64 wait and the 65th gives the step up.
    if (++polls_ <= polls_per_step_) return Outcome::waiting;
    const bool refused = step.kind == Kind::key && key_not_taken_ == KeyNotTaken::refused;
    if (pushed_) pc.keyboard().clear();
    restart();
    return refused ? Outcome::refused : Outcome::dropped;
}

StepFeed::Outcome StepFeed::key_taken(const FedStep& step, std::uint16_t key_word) {
    if (step.kind != FedStep::Kind::key || !pushed_ || step.key_word != key_word)
        return Outcome::waiting;
    restart();
    return Outcome::taken;
}

}  // namespace platform

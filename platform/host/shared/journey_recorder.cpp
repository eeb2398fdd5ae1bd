// SPDX-License-Identifier: MIT
#include "platform/host/shared/journey_recorder.h"

#include "platform/mouse_driver.h"

namespace platform {

void JourneyRecorder::key_taken(std::uint16_t key_word) { add(JourneyStep::key(key_word)); }

void JourneyRecorder::mouse_reported(std::uint16_t buttons, int x, int y) {
    const bool down = (buttons & MouseDriver::kLeftButton) != 0;
    // A status repeats while the button is held, so only a change becomes a step.
    if (down == left_down_) return;
    left_down_ = down;
    add(down ? JourneyStep::press(x, y) : JourneyStep::release(x, y));
}

void JourneyRecorder::add(const JourneyStep& step) {
    // Counted before the length checks, so the count goes on growing after the journey is dropped.
    ++count_;
    if (too_long_) return;
    // Step 4097 drops itself and the 4096 before it.
    if (journey_.size() == kMaxSteps) {
        too_long_ = true;
        journey_.clear();
        journey_.shrink_to_fit();
        return;
    }
    journey_.push_back(step);
}

}  // namespace platform

// SPDX-License-Identifier: MIT
// The journey recorder: a host hands it every key the program takes and every mouse status the
// program is given, and it keeps the journey (journey.h) that leads to the screen shown now. Used
// by the web host for the page's link to the screen and for coming back after a reload.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/shared/journey.h"

namespace platform {

class JourneyRecorder {
public:
    // Past this many steps the journey is no longer kept: no link could carry it.
    static constexpr std::size_t kMaxSteps = 4096;

    void key_taken(std::uint16_t key_word);
    // The buttons and pixel of a mouse status as the program was given it; a change of the left
    // button is a step.
    void mouse_reported(std::uint16_t buttons, int x, int y);

    const Journey& journey() const { return journey_; }
    // True once the journey grew past kMaxSteps; it then stays empty.
    bool too_long() const { return too_long_; }
    // Steps recorded so far, the lost ones included: a host can tell whether it grew.
    std::size_t count() const { return count_; }

private:
    void add(const JourneyStep& step);

    Journey journey_;
    bool left_down_ = false;
    bool too_long_ = false;
    std::size_t count_ = 0;
};

}  // namespace platform

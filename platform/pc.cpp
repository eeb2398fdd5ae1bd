// SPDX-License-Identifier: MIT
#include "platform/pc.h"

namespace platform {

// Ties the BIOS parts to one shared host link and starts every piece in its power-on state; pc()
// hands out the single machine.
Pc::Pc() : video_bios_(ega_, host_), mouse_driver_(host_), keyboard_(host_) { power_on(); }

void Pc::power_on() {
    ega_.reset();
    video_bios_.reset();
    mouse_driver_.power_on();
    keyboard_.power_on();
}

Pc& pc() {
    static Pc machine;
    return machine;
}

}  // namespace platform

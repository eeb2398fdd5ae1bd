// SPDX-License-Identifier: MIT
#include "platform/pc.h"

namespace platform {

Pc::Pc() : video_bios_(*this), mouse_driver_(*this), keyboard_(*this) { power_on(); }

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

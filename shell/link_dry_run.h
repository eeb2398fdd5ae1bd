// SPDX-License-Identifier: MIT
// The dry run of a recorded journey, for the window and the headless driver: the program is run
// in a child process on a silent headless host with the journey as its input, before the real
// run starts, and watched for its end. Native builds only.
#pragma once

#include "platform/host/shared/journey.h"

namespace shell {

// True when replaying `journey` from a fresh start ends the program before the journey is used
// up (or the run cannot be watched to its end); false when the program asks for more input.
bool journey_ends_program(const platform::Journey& journey);

}  // namespace shell

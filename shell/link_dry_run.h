// SPDX-License-Identifier: MIT
// The dry run of a recorded journey, for the window and the headless driver: the program is run
// in a child process on a silent headless host with the journey as its input, before the real
// run starts, and watched for its end. The child's replay counts the program's input polls as
// every host's does (replay_feeder.h), so the answer never depends on the machine's speed and no
// time limit is set. Native builds only.
#pragma once

#include "platform/host/shared/journey.h"
#include "shell/open_link.h"

namespace shell {

// Replays `journey` from a fresh start, with the mouse or without one. A run that cannot be
// watched to its end counts as the program's end.
JourneyTrial try_journey(const platform::Journey& journey, bool mouse);

}  // namespace shell

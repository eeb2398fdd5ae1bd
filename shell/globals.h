// SPDX-License-Identifier: MIT
// The program's three global objects: the colour scheme, the screen (records the video mode and
// selects the 640x350 mode) and the mouse (resets the driver in that mode).
#pragma once

namespace shell {

// Builds them once, in that order, with static storage, so that exit() from anywhere tears them
// down in reverse: the pointer is hidden, then the start-up video mode comes back. Each host's
// main calls this once its host is attached to the PC (so the headless driver has already told
// the mouse driver whether it is present).
void build_globals();

}  // namespace shell

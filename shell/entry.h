// SPDX-License-Identifier: MIT
// veldran's entry routine: start-up, the main screen and the main loop. Each host's main builds
// the globals and then calls it. It never returns; the program ends through exit().
#pragma once

namespace shell {

[[noreturn]] void veldran_main();

}  // namespace shell

// SPDX-License-Identifier: MIT
// command_loop: the banner, then W, N and E commands until E or the end of input.
#pragma once

#include "dictsearch/dictionary.h"
#include "dictsearch/search_line.h"
#include "platform/console/console.h"

namespace dictsearch {

// Runs the caller's session over a loaded dictionary. Returns after E (in either case), or as
// soon as input ends while a key is awaited, printing nothing more.
void command_loop(platform::Console& console, Dictionary dictionary, SearchLine& line);

}  // namespace dictsearch

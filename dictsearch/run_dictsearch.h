// SPDX-License-Identifier: MIT
// The whole run of dictsearch on a console: load eno_sa.dic from the current directory, then the
// command loop. The program's main calls it with the standard console.
#pragma once

#include "dictsearch/load_dictionary.h"
#include "platform/console/console.h"

namespace dictsearch {

constexpr const char* kDictionaryFile = "eno_sa.dic";

// The exit status after a dictionary that cannot be opened or read: the usual status for input
// that cannot be read, distinct from every ending of a session.
constexpr int kExitDictionaryUnreadable = 66;

// Returns the exit status: 0 after E and at the end of input (a hang-up, an idle caller), and
// kExitDictionaryUnreadable after either load failure, which is also told to `report`.
int run_dictsearch(platform::Console& console, LoadFailureReport report = nullptr);

}  // namespace dictsearch

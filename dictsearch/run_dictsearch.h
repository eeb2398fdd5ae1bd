// The whole run of dictsearch on a console: load eno_sa.dic from the current directory, then the
// command loop. The program's main calls it with the standard console.
#pragma once

#include "platform/console/console.h"

namespace dictsearch {

constexpr const char* kDictionaryFile = "eno_sa.dic";

// Returns the exit status: 0 after E, at the end of input and after either load failure.
int run_dictsearch(platform::Console& console);

}  // namespace dictsearch

// SPDX-License-Identifier: MIT
// Loading eno_sa.dic from the current directory.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/console/console.h"

namespace dictsearch {

// Told once when the dictionary cannot be used: the file's name as it was opened and the reason,
// such as "cannot be opened: No such file or directory". The program sends it to the system log,
// so that the operator learns of it and not only the caller.
using LoadFailureReport = void (*)(const char* path, const char* reason);

// Reads `path` as text into `buffer` (room for kDictionaryBytes and a NUL) and returns the number
// of bytes read. When the file cannot be opened or yields no byte, prints the failure and
// "returning to BBS" on `console`, tells `report` (when given) and returns nothing.
std::optional<std::uint16_t> load_dictionary(platform::Console& console, const char* path,
                                             char* buffer, LoadFailureReport report = nullptr);

}  // namespace dictsearch

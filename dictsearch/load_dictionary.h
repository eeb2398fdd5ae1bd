// Loading eno_sa.dic from the current directory.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/console/console.h"

namespace dictsearch {

// Reads `path` as text into `buffer` (room for kDictionaryBytes and a NUL) and returns the number
// of bytes read. When the file cannot be opened or yields no byte, prints the failure and
// "returning to BBS" on `console` and returns nothing.
std::optional<std::uint16_t> load_dictionary(platform::Console& console, const char* path,
                                             char* buffer);

}  // namespace dictsearch

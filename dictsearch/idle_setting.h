// SPDX-License-Identifier: MIT
// DICTSEARCH_IDLE_SECONDS: how long a caller may stay silent before the session is ended. An
// operator's setting for a served dictsearch; unset, the program waits for its caller for ever.
#pragma once

#include <optional>

namespace dictsearch {

constexpr const char* kIdleSecondsVariable = "DICTSEARCH_IDLE_SECONDS";

// The longest limit taken, in seconds (the wait is counted in milliseconds in an int).
constexpr int kMaxIdleSeconds = 2147483;

// Reads the variable's value: nothing or an empty text is 0 (no limit), decimal digits are the
// seconds, from 0 to kMaxIdleSeconds. Returns nothing for any other text.
std::optional<int> parse_idle_seconds(const char* value);

}  // namespace dictsearch

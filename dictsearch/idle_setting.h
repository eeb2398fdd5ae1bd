// SPDX-License-Identifier: MIT
// DICTSEARCH_IDLE_SECONDS: how long a caller may stay silent, or leave the program's output
// unread, before the session is ended. An operator's setting for a served dictsearch; unset, the
// program waits for its caller for ever.
#pragma once

#include <optional>

namespace dictsearch {

constexpr const char* kIdleSecondsVariable = "DICTSEARCH_IDLE_SECONDS";

// The longest limit taken, in seconds (the wait is counted in milliseconds in an int).
constexpr int kMaxIdleSeconds = 2147483;

// The limit a session runs with when the setting cannot be read: the value the shipped units
// set. A mistyped setting must not leave a served socket without any limit.
constexpr int kFallbackIdleSeconds = 600;

// Reads the variable's value: unset (nullptr) is 0 (no limit), decimal digits are the seconds,
// from 0 to kMaxIdleSeconds. Returns nothing for any other text, the empty one included.
std::optional<int> parse_idle_seconds(const char* value);

struct IdleSetting {
    int seconds = 0;       // 0: no limit
    bool refused = false;  // the value was not understood, and kFallbackIdleSeconds is taken
};

// The limit a session runs with for the variable's value.
IdleSetting idle_setting(const char* value);

}  // namespace dictsearch

// SPDX-License-Identifier: MIT
// Digits only: a sign, blanks or a unit in the setting are refused rather than guessed at, and so
// is an empty value, which a drop-in's bare "DICTSEARCH_IDLE_SECONDS=" gives.
#include "dictsearch/idle_setting.h"

namespace dictsearch {

std::optional<int> parse_idle_seconds(const char* value) {
    if (value == nullptr) return 0;
    if (*value == '\0') return std::nullopt;
    int seconds = 0;
    for (const char* p = value; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        int digit = *p - '0';
        if (seconds > (kMaxIdleSeconds - digit) / 10) return std::nullopt;
        seconds = seconds * 10 + digit;
    }
    return seconds;
}

IdleSetting idle_setting(const char* value) {
    const std::optional<int> seconds = parse_idle_seconds(value);
    if (!seconds) return IdleSetting{kFallbackIdleSeconds, true};
    return IdleSetting{*seconds, false};
}

}  // namespace dictsearch

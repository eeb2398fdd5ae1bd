// SPDX-License-Identifier: MIT
#include "platform/host/headless/time_limit.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdio>

namespace platform::headless {

namespace {

// Written by the signal handler, which may only make async-signal-safe calls: composed before.
char message[160];
std::size_t message_length = 0;

void on_time_limit(int) {
    (void)!write(STDERR_FILENO, message, message_length);
    _exit(kTimeLimitStatus);
}

}  // namespace

void start_time_limit(const char* program, unsigned seconds) {
    const int length = std::snprintf(message, sizeof message,
                                     "%s: the run took longer than %u seconds\n", program, seconds);
    message_length =
        length < 0 ? 0 : std::min(static_cast<std::size_t>(length), sizeof message - 1);
    std::signal(SIGALRM, on_time_limit);
    alarm(seconds);
}

}  // namespace platform::headless

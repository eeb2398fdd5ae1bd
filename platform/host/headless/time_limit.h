// SPDX-License-Identifier: MIT
// The headless driver's time limit: a run that takes longer ends with kTimeLimitStatus and a
// message on standard error, so a program stuck in a loop that never asks for input cannot hang
// a test.
#pragma once

namespace platform::headless {

constexpr int kTimeLimitStatus = 125;

// Starts the limit of `seconds` from now; `program` names the message.
void start_time_limit(const char* program, unsigned seconds);

}  // namespace platform::headless

// SPDX-License-Identifier: MIT
// The headless driver's command line, [OPTION]... SCRIPT [OUTDIR]: --help and --version answered
// before anything is read, the script read from its file and parsed into the host's steps, its
// screen and shot files written into OUTDIR (made when missing; the current directory without it),
// the host attached to the PC, and the time limit started. Exit statuses: 2 for a wrong command
// line or a script it cannot read; 124 when the script is used up and the program asks for input
// again; 125 when the run takes longer than its time limit: 20 seconds, or the whole number of
// seconds VELDRAN_HEADLESS_TIME_LIMIT gives (a slow machine, or a build with sanitizers, runs the
// test suite with a longer one). A script named "-" is read from standard input.
#pragma once

#include <optional>

#include "platform/command_line.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/script.h"
#include "platform/pc.h"

namespace platform::headless {

constexpr int kScriptErrorStatus = kUsageStatus;
constexpr int kScriptUsedUpStatus = 124;
constexpr unsigned kTimeLimitSeconds = 20;
constexpr unsigned kLongestTimeLimitSeconds = 3600;
constexpr const char* kTimeLimitVariable = "VELDRAN_HEADLESS_TIME_LIMIT";

// The time limit an environment setting gives: kTimeLimitSeconds when unset or empty; nothing
// when it is not a whole number from 1 to kLongestTimeLimitSeconds.
std::optional<unsigned> time_limit_seconds(const char* setting);

// Sets the run up; nothing when the program may start, else the status to exit with at once.
// `command` describes the program (its name heads the messages) for the help and the usage, and
// takes SCRIPT and OUTDIR: one operand or two, as its least_operands and most_operands say.
// The program's own links: `links.open` reads the links of `open` steps, `links.link` writes
// those of `link` steps into the path it is given (OUTDIR/NAME.link); the screen and shot
// writers are the driver's.
std::optional<int> start_driver(int argc, char** argv, const CommandDescription& command,
                                HeadlessHost& host, Pc& pc, const ScriptOutput& links = {});

}  // namespace platform::headless

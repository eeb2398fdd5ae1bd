// SPDX-License-Identifier: MIT
// The headless driver's command line, SCRIPT [OUTDIR]: the script read from its file and parsed
// into the host's steps, its screen and shot files written into OUTDIR (made when missing; the
// current directory without it), the host attached to the PC, and the time limit started.
// Exit statuses: 2 for a wrong command line or a script it cannot read; 124 when the script is
// used up and the program asks for input again; 125 when the run takes longer than 20 seconds.
#pragma once

#include <optional>

#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/script.h"
#include "platform/pc.h"

namespace platform::headless {

constexpr int kScriptErrorStatus = 2;
constexpr int kScriptUsedUpStatus = 124;
constexpr unsigned kTimeLimitSeconds = 20;

// Sets the run up; nothing when the program may start, else the status to exit with at once.
// `program` names the messages. The program's own links: `links.open` reads the links of `open`
// steps, `links.link` writes those of `link` steps into the path it is given (OUTDIR/NAME.link);
// the screen and shot writers are the driver's.
std::optional<int> start_driver(int argc, char** argv, const char* program, HeadlessHost& host,
                                Pc& pc, const ScriptOutput& links = {});

}  // namespace platform::headless

// SPDX-License-Identifier: MIT
// The headless driver's files: a script's `screen NAME` writes OUTDIR/NAME.txt, the text cells
// decoded back to the screen file, and `shot NAME` writes OUTDIR/NAME.png, the page in its
// palette. A file that cannot be written is reported on standard error, and the run goes on.
#pragma once

#include <string>

#include "platform/host/headless/script.h"
#include "platform/pc.h"

namespace platform::headless {

// The writers of the screen and shot steps into `out_dir`; `program` names the messages.
ScriptOutput output_files(Pc& pc, const std::string& out_dir, const char* program);

}  // namespace platform::headless

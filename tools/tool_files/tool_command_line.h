// SPDX-License-Identifier: MIT
// The command line of a build tool, read as every program of the package reads its own
// (platform/command_line.h: --help, --version, a refused option, the number of operands its
// description allows), its operands as C strings.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/command_line.h"

namespace tool_files {

struct ToolOperands {
    // Set when the tool is to end at once with this status: the help or the version was
    // printed, or the command line was refused (an unknown option, too few or too many
    // operands) with the usage on standard error.
    std::optional<int> exit_status;
    // The operands as C strings (argv's own).
    std::vector<const char*> operands;
    // The whole reading, for the values of the tool's own options.
    platform::CommandLine line;
};

// Reads the command line with the number of operands `description` allows.
ToolOperands read_tool_operands(int argc, const char* const* argv,
                                const platform::CommandDescription& description);

}  // namespace tool_files

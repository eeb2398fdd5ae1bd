// SPDX-License-Identifier: MIT
#include "tools/tool_files/tool_command_line.h"

namespace tool_files {

ToolOperands read_tool_operands(int argc, const char* const* argv,
                                const platform::CommandDescription& description) {
    ToolOperands read;
    read.line = platform::read_command_line(argc, argv, description);
    const platform::CommandLine& command = read.line;
    if (command.exit_status) {
        read.exit_status = command.exit_status;
        return read;
    }
    // Each operand is one of argv's own strings, ended by its zero.
    for (const auto operand : command.operands) read.operands.push_back(operand.data());
    return read;
}

}  // namespace tool_files

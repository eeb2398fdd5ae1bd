// SPDX-License-Identifier: MIT
// The command line as a Linux user expects it of every program and tool of the package. Each
// main describes itself (its usage, a line of what it does, its own options) and reads its
// arguments here before it starts anything else, so that --help and --version never open a
// window, read a data file or touch the terminal:
//   --help     the usage, a line for each option and the manual page, on standard output, 0;
//   --version  "NAME VERSION", the copyright line and the licence line, on standard output, 0;
//   an unknown option, or a value missing or given where none is taken: one line naming it, then
//              the usage, on standard error, 2;
//   fewer or more operands than the program's description allows: the usage, on standard
//              error, 2.
// An argument that does not begin with '-', a lone "-", and every argument after "--" are the
// program's operands, which it judges itself once their number is right. An option of the program's
// own table is a switch, or takes a value as "--name VALUE" or "--name=VALUE".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The status of a command line the program cannot run with, as for any Linux command.
constexpr int kUsageStatus = 2;

// No limit to the number of operands.
constexpr std::size_t kAnyOperands = SIZE_MAX;

struct CommandOption {
    std::string_view name;   // with its dashes: "--open"
    std::string_view value;  // the value's name in the help ("LINK"); empty for a switch
    std::string_view help;   // what it does, one line
};

struct CommandDescription {
    std::string_view program;  // the command's name, which heads every message
    std::string_view usage;    // what follows the name in the usage: "[OPTION]... SCRIPT"
    std::string_view summary;  // one line: what the program does
    // The program's own options, listed in --help above --help and --version.
    std::span<const CommandOption> options = {};
    std::string_view note = {};    // a line after the options (what the operands mean)
    std::string_view manual = {};  // the manual page's name; empty for a tool without one
    // How many operands the program takes, as its usage names them; read_command_line refuses
    // fewer or more with the usage. Any number by default, for a program that judges them itself.
    std::size_t least_operands = 0;
    std::size_t most_operands = kAnyOperands;
};

// What was read. Operands and values are views into argv's own strings, each ending where its
// argument ends, so `.data()` of one is a C string.
struct CommandLine {
    // Set when the program is to end at once with this status: the help or the version was
    // printed, or the command line was refused with a message.
    std::optional<int> exit_status;
    std::vector<std::string_view> operands;
    // Each option of the program's table as given, in order: its name and its value (empty for
    // a switch).
    std::vector<std::pair<std::string_view, std::string_view>> given;

    // The value of the option's last appearance; nothing when it was not given.
    std::optional<std::string_view> value(std::string_view name) const;
};

// Reads argv[1] to argv[argc - 1], printing the help and the version to `out` and a refusal to
// `err` itself.
CommandLine read_command_line(int argc, const char* const* argv,
                              const CommandDescription& description, std::FILE* out = stdout,
                              std::FILE* err = stderr);

// For a program whose arguments belong to whoever starts it (a bulletin-board system may pass
// its own): answers --help or --version only when it is the one argument, with the status to
// end with; nothing otherwise, the arguments left to the program.
std::optional<int> answer_lone_option(int argc, const char* const* argv,
                                      const CommandDescription& description,
                                      std::FILE* out = stdout);

// "usage: PROGRAM USAGE", for a program that refuses its operands.
void print_usage(const CommandDescription& description, std::FILE* stream);

}  // namespace platform

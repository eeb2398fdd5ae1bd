// SPDX-License-Identifier: MIT
#include "platform/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform {

namespace {

// The one version of the build, given by the project's CMake files.
constexpr std::string_view kVersion = VELDRAN_VERSION;
// LICENSE's copyright line, word for word.
constexpr std::string_view kCopyright = "Copyright (c) 2026 The veldran authors";
constexpr std::string_view kLicence = "Free software under the MIT licence; there is no warranty.";

// These entries only feed the help listing. The parser matches both names itself, so an option
// added here alone would be listed but then refused as unknown.
constexpr std::array<CommandOption, 2> kCommonOptions{{
    {"--help", "", "print this help and exit"},
    {"--version", "", "print the version and the licence and exit"},
}};

// Writes by length, so a view into the middle of an argument, with no zero after it, prints
// correctly.
void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// "--name VALUE", as the help lists an option.
std::size_t option_width(const CommandOption& option) {
    // The extra 1 is the space between name and value: a name of 6 characters with a value word of
    // 4 takes 11 columns.
    return option.name.size() + (option.value.empty() ? 0 : 1 + option.value.size());
}

void print_option(std::FILE* stream, const CommandOption& option, std::size_t width) {
    print(stream, "  ");
    print(stream, option.name);
    if (!option.value.empty()) {
        print(stream, " ");
        print(stream, option.value);
    }
    // Pads to two columns past the widest option. With a width of 9, "--help" (6) gets 5 spaces
    // and "--version" (9) gets 2.
    for (std::size_t i = option_width(option); i < width + 2; ++i) print(stream, " ");
    print(stream, option.help);
    print(stream, "\n");
}

// Both option lists are measured before either is printed, since the help texts line up only when
// every line uses the same width.
void print_help(const CommandDescription& description, std::FILE* stream) {
    print_usage(description, stream);
    print(stream, description.summary);
    print(stream, "\n\nOptions:\n");
    std::size_t width = 0;
    for (const CommandOption& option : description.options)
        width = std::max(width, option_width(option));
    for (const CommandOption& option : kCommonOptions)
        width = std::max(width, option_width(option));
    for (const CommandOption& option : description.options) print_option(stream, option, width);
    for (const CommandOption& option : kCommonOptions) print_option(stream, option, width);
    if (!description.note.empty() || !description.manual.empty()) print(stream, "\n");
    if (!description.note.empty()) {
        print(stream, description.note);
        print(stream, "\n");
    }
    if (!description.manual.empty()) {
        print(stream, "The manual page: man ");
        print(stream, description.manual);
        print(stream, "\n");
    }
}

void print_version(const CommandDescription& description, std::FILE* stream) {
    print(stream, description.program);
    print(stream, " ");
    print(stream, kVersion);
    print(stream, "\n");
    print(stream, kCopyright);
    print(stream, "\n");
    print(stream, kLicence);
    print(stream, "\n");
}

// A command line the program is to end at once with, with this status.
CommandLine ending(int status) {
    // Starts from a fresh CommandLine, so options and operands gathered before the ending are
    // dropped.
    CommandLine line;
    line.exit_status = status;
    return line;
}

// Returns the status as well as printing, so that a caller can pass the result straight to
// ending().
int refuse(const CommandDescription& description, std::FILE* stream, std::string_view what,
           std::string_view argument) {
    print(stream, description.program);
    print(stream, ": ");
    print(stream, what);
    print(stream, " ");
    print(stream, argument);
    print(stream, "\n");
    print_usage(description, stream);
    return kUsageStatus;
}

// Matches the whole name, without abbreviations. The pointer leads into the caller's options, so
// it lasts only as long as they do.
const CommandOption* find_option(std::span<const CommandOption> options, std::string_view name) {
    for (const CommandOption& option : options)
        if (option.name == name) return &option;
    return nullptr;
}

}  // namespace

// Searches from the back, so the last of repeated options wins: "--size 1 --size 2" gives 2. An
// option given without a value yields an empty view, while nullopt means it was not given.
std::optional<std::string_view> CommandLine::value(std::string_view name) const {
    for (auto it = given.rbegin(); it != given.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

void print_usage(const CommandDescription& description, std::FILE* stream) {
    print(stream, "usage: ");
    print(stream, description.program);
    print(stream, " ");
    print(stream, description.usage);
    print(stream, "\n");
}

// One pass from left to right, ended by the first help or version request or the first error:
// "--help --bogus" prints the help with status 0, "--bogus --help" is refused. Operands are
// counted only after the pass, so help needs none.
CommandLine read_command_line(int argc, const char* const* argv,
                              const CommandDescription& description, std::FILE* out,
                              std::FILE* err) {
    CommandLine line;
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" and an empty argument are operands, and operands may stand between options.
        // After "--" even "--help" is an operand.
        if (options_end || argument.size() < 2 || argument[0] != '-') {
            line.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_end = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Only names with two dashes are split at "=", so "-x=3" is looked up whole.
        const bool inline_value = argument.starts_with("--") && equals != std::string_view::npos;
        const std::string_view name = inline_value ? argument.substr(0, equals) : argument;
        // Tested before the program's own options, so an entry there with either name is never
        // reached.
        if (name == "--help" || name == "--version") {
            if (inline_value)
                return ending(refuse(description, err, "option takes no value:", name));
            if (name == "--help") {
                print_help(description, out);
            } else {
                print_version(description, out);
            }
            return ending(0);
        }
        const CommandOption* option = find_option(description.options, name);
        if (option == nullptr) return ending(refuse(description, err, "unknown option", name));
        if (option->value.empty()) {
            if (inline_value)
                return ending(refuse(description, err, "option takes no value:", name));
            line.given.emplace_back(name, std::string_view{});
        } else if (inline_value) {
            // Splits at the first "=" only: "--set=a=b" gives "a=b", and "--set=" gives an empty
            // value.
            line.given.emplace_back(name, argument.substr(equals + 1));
        } else if (i + 1 < argc) {
            // The next argument is taken whatever it looks like, even "--help" or "--", and the
            // increment keeps the loop from reading it again.
            line.given.emplace_back(name, argv[++i]);
        } else {
            return ending(refuse(description, err, "option needs a value:", name));
        }
    }
    // Both bounds are inclusive.
    if (line.operands.size() < description.least_operands ||
        line.operands.size() > description.most_operands) {
        print_usage(description, err);
        return ending(kUsageStatus);
    }
    return line;
}

// Answers only when the option is the sole argument and matches exactly. Otherwise it prints
// nothing and returns nullopt, leaving the command line to the caller.
std::optional<int> answer_lone_option(int argc, const char* const* argv,
                                      const CommandDescription& description, std::FILE* out) {
    if (argc != 2) return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument == "--help") {
        print_help(description, out);
        return 0;
    }
    if (argument == "--version") {
        print_version(description, out);
        return 0;
    }
    return std::nullopt;
}

}  // namespace platform

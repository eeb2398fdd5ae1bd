// SPDX-License-Identifier: MIT
// The command line reader: operands, a program's own options (a switch and one with a value),
// --help and --version, refusals, and the lone-option form a bulletin-board program uses.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One option that needs a value and one that refuses it, so that both kinds of mistake can be
// tested. The help test compares the whole listing, so a change here changes its expected text and
// perhaps its column width.
constexpr std::array<platform::CommandOption, 2> kOptions{{
    {"--open", "LINK", "open the screen LINK names"},
    {"--quiet", "", "say less"},
}};

// No operand limits are set, and the tests rely on this: one passes four operands and another none
// but an option. The test of the limits works on a copy.
constexpr platform::CommandDescription kCommand{
    .program = "prog",
    .usage = "[OPTION]... FILE",
    .summary = "Does a thing.",
    .options = kOptions,
    .note = "FILE is read.",
    .manual = "prog",
};

// What a run of the reader printed and gave back.
struct Reading {
    // The operands are string views. They outlive the vector in read() because the arguments in
    // these tests are string literals.
    platform::CommandLine line;
    std::string out;
    std::string err;
};

// A stream into memory, read back once closed.
struct MemoryStream {
    // Both fields must be declared before file: members are initialised in order, and
    // open_memstream writes to these two. The stream keeps their addresses, so the struct must not
    // be copied or moved while it is open.
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&bytes, &size);

    // Call it exactly once for each stream, after the last write, since it both closes the stream
    // and frees its buffer.
    std::string text() {
        // Closing comes first because bytes and size are only brought up to date by a flush or a
        // close.
        std::fclose(file);
        std::string result(bytes, size);
        std::free(bytes);  // open_memstream gives a buffer of malloc
        return result;
    }
};

// Takes the arguments without the program name, and by value because it adds that name itself.
Reading read(std::vector<const char*> arguments,
             const platform::CommandDescription& description = kCommand) {
    // The count passed on includes this entry, so {"a"} gives 2. Unlike the argv of main, the
    // array has no null pointer after its last entry, so the reader must go by the count.
    arguments.insert(arguments.begin(), "prog");
    MemoryStream out;
    MemoryStream err;
    Reading reading;
    reading.line = platform::read_command_line(static_cast<int>(arguments.size()), arguments.data(),
                                               description, out.file, err.file);
    reading.out = out.text();
    reading.err = err.text();
    return reading;
}

TEST(CommandLine, KeepsOperandsAndTheProgramsOwnOptions) {
    // "--open" takes the next argument as its value, while "--open=x=y" is split at the first "="
    // only. A lone "-" is an operand. "--" is dropped and turns all that follows into operands,
    // even "--help".
    const Reading reading =
        read({"a", "--open", "tablet/air", "-", "--quiet", "--open=x=y", "--", "--help", "-q"});
    // Tests for an absent status, not for zero: 0 would mean that the reader had already answered
    // --help or --version and the program should stop.
    EXPECT_FALSE(reading.line.exit_status);
    EXPECT_EQ(reading.line.operands, (std::vector<std::string_view>{"a", "-", "--help", "-q"}));
    EXPECT_EQ(reading.line.value("--open"), "x=y");  // the last one given
    EXPECT_EQ(reading.line.value("--quiet"), "");
    EXPECT_FALSE(reading.line.value("--other"));
    // Repeats are kept: --open twice and --quiet once.
    EXPECT_EQ(reading.line.given.size(), 3U);
    EXPECT_EQ(reading.out + reading.err, "");
}

TEST(CommandLine, HelpListsEveryOptionAndTheManual) {
    // The reader answers --help as soon as it meets it, so the --bogus after it is never refused.
    // In the opposite order the refusal wins, as a case of the refusal test shows.
    const Reading reading = read({"file", "--help", "--bogus"});
    EXPECT_EQ(reading.line.exit_status, 0);
    // Descriptions start two spaces after the longest entry, "--open LINK". The reader adds --help
    // and --version itself.
    EXPECT_EQ(reading.out,
              "usage: prog [OPTION]... FILE\n"
              "Does a thing.\n"
              "\n"
              "Options:\n"
              "  --open LINK  open the screen LINK names\n"
              "  --quiet      say less\n"
              "  --help       print this help and exit\n"
              "  --version    print the version and the licence and exit\n"
              "\n"
              "FILE is read.\n"
              "The manual page: man prog\n");
    EXPECT_EQ(reading.err, "");
}

TEST(CommandLine, VersionNamesTheProgramAndTheLicence) {
    const Reading reading = read({"--version"});
    EXPECT_EQ(reading.line.exit_status, 0);
    EXPECT_EQ(reading.out, "prog " VELDRAN_VERSION
                           "\nCopyright (c) 2026 The veldran authors"
                           "\nFree software under the MIT licence; there is no warranty.\n");
}

TEST(CommandLine, RefusesWhatItDoesNotKnowWithTheUsage) {
    const struct {
        std::vector<const char*> arguments;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "prog: unknown option --bogus\n"},
        {{"file", "-x"}, "prog: unknown option -x\n"},
        {{"--bogus=1"}, "prog: unknown option --bogus\n"},
        {{"--open"}, "prog: option needs a value: --open\n"},
        {{"--quiet=yes"}, "prog: option takes no value: --quiet\n"},
        {{"--help=all"}, "prog: option takes no value: --help\n"},
        {{"--bogus", "--help"}, "prog: unknown option --bogus\n"},
    };
    // The first mistake ends the reading. An unknown option is named without its value, so
    // "--bogus=1" is reported as "--bogus".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const Reading reading = read(c.arguments);
        EXPECT_EQ(reading.line.exit_status, platform::kUsageStatus);
        EXPECT_EQ(reading.err, std::string(c.message) + "usage: prog [OPTION]... FILE\n");
        EXPECT_EQ(reading.out, "");
    }
}

TEST(CommandLine, HoldsTheOperandsToTheNumberTheDescriptionAllows) {
    platform::CommandDescription counted = kCommand;
    // Both limits are inclusive, and options do not count: "a --quiet b" has two operands and is
    // taken.
    counted.usage = "[OPTION]... FILE [OUT]";
    counted.least_operands = 1;
    counted.most_operands = 2;
    const struct {
        std::vector<const char*> arguments;
        bool taken;
    } cases[] = {
        {{}, false},
        {{"--quiet"}, false},
        {{"a"}, true},
        {{"a", "--quiet", "b"}, true},
        {{"--", "-x", "-y"}, true},
        {{"a", "b", "c"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.arguments.size()) + " arguments");
        const Reading reading = read(c.arguments, counted);
        if (c.taken) {
            EXPECT_EQ(reading.line.exit_status, std::nullopt);
            EXPECT_EQ(reading.err, "");
        } else {
            EXPECT_EQ(reading.line.exit_status, platform::kUsageStatus);
            // A wrong number of operands gets the usage line alone, with no message before it.
            EXPECT_EQ(reading.err, "usage: prog [OPTION]... FILE [OUT]\n");
        }
        EXPECT_EQ(reading.out, "");
    }
    // --help and a refused option come first, whatever the operands.
    EXPECT_EQ(read({"--help"}, counted).line.exit_status, 0);
    // Three operands are one too many here, yet the option is what gets reported, so the count can
    // be judged only after all arguments are read.
    EXPECT_EQ(read({"a", "b", "c", "--bogus"}, counted).err,
              "prog: unknown option --bogus\nusage: prog [OPTION]... FILE [OUT]\n");
}

// These arguments carry the program name themselves because read() is not used. Anything but a
// single exact --help or --version gives no status and no output, not even a refusal of "--bogus",
// so the caller can treat the arguments as its own.
TEST(CommandLine, LoneOptionIsAnsweredOnlyAlone) {
    const struct {
        std::vector<const char*> arguments;
        bool answered;
    } cases[] = {
        {{"prog", "--help"}, true},
        {{"prog", "--version"}, true},
        {{"prog"}, false},
        {{"prog", "--bogus"}, false},
        {{"prog", "--help", "x"}, false},
        {{"prog", "caller", "--version"}, false},
        {{"prog", "--help=1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[1] : "(none)");
        MemoryStream out;
        const auto status = platform::answer_lone_option(static_cast<int>(c.arguments.size()),
                                                         c.arguments.data(), kCommand, out.file);
        // Read before the checks, so that the stream is closed and its buffer freed in both
        // branches.
        const std::string text = out.text();
        EXPECT_EQ(status.has_value(), c.answered);
        if (c.answered) {
            EXPECT_EQ(*status, 0);
            EXPECT_NE(text, "");
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

}  // namespace

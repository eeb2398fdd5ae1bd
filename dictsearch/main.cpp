// SPDX-License-Identifier: MIT
// dictsearch: the Enochian dictionary search a bulletin-board system runs for a caller, talking
// through standard input and output. A dictionary it cannot use is also told to the system log,
// and DICTSEARCH_IDLE_SECONDS, when set, ends a session whose caller stays silent that long.
// --help and --version are answered only as the one argument: any other arguments are the
// bulletin-board system's own and change nothing.
#include <syslog.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "dictsearch/idle_setting.h"
#include "dictsearch/messages.h"
#include "dictsearch/run_dictsearch.h"
#include "platform/command_line.h"
#include "platform/console/standard_channel.h"
#include "platform/console/text_console.h"

namespace {

constexpr platform::CommandDescription kCommand{
    .program = "dictsearch",
    .usage = "[--help | --version]",
    .summary =
        "Searches the Enochian dictionary by text or by number, for a caller on standard\n"
        "input and output (a bulletin-board system starts it for each caller).",
    .note =
        "Without arguments, or with any others, it greets the caller and searches; the\n"
        "options are answered only alone. DICTSEARCH_IDLE_SECONDS ends a session whose\n"
        "caller stays silent that many seconds.",
    .manual = "dictsearch",
};

// Names the file with the directory it was looked for in, which the operator chose.
void log_load_failure(const char* path, const char* reason) {
    std::array<char, 4096> directory{};
    const char* where =
        getcwd(directory.data(), directory.size()) != nullptr ? directory.data() : ".";
    syslog(LOG_ERR, "dictionary %s/%s %s", where, path, reason);
}

platform::IdleLimit idle_limit_from_environment() {
    const char* value = std::getenv(dictsearch::kIdleSecondsVariable);
    std::optional<int> seconds = dictsearch::parse_idle_seconds(value);
    if (!seconds) {
        syslog(LOG_WARNING, "%s=%s is not a number of seconds from 0 to %d; no idle limit",
               dictsearch::kIdleSecondsVariable, value, dictsearch::kMaxIdleSeconds);
        seconds = 0;
    }
    return platform::IdleLimit{*seconds * 1000, dictsearch::kIdleFarewell};
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = platform::answer_lone_option(argc, argv, kCommand)) return *status;
    openlog("dictsearch", LOG_PID, LOG_DAEMON);
    platform::StandardChannel channel(idle_limit_from_environment());
    platform::TextConsole console(channel);
    return dictsearch::run_dictsearch(console, log_load_failure);
}

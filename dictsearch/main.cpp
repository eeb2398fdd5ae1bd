// SPDX-License-Identifier: MIT
// dictsearch: the Enochian dictionary search a bulletin-board system runs for a caller, talking
// through standard input and output. A dictionary it cannot use is also told to the system log,
// and DICTSEARCH_IDLE_SECONDS, when set, ends a session whose caller stays silent that long or
// leaves its output unread that long, the second told to the system log too. --help and
// --version are answered only as the one argument: any other arguments are the bulletin-board
// system's own and change nothing.
#include <syslog.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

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

// A value that cannot be read is told once, and the session runs with the units' limit: a typo in
// a drop-in must not leave a served socket unprotected.
int idle_seconds_from_environment() {
    const char* value = std::getenv(dictsearch::kIdleSecondsVariable);
    const dictsearch::IdleSetting setting = dictsearch::idle_setting(value);
    if (setting.refused) {
        syslog(
            LOG_WARNING, "%s=\"%s\" is not a whole number of seconds from 0 to %d; the limit is %d",
            dictsearch::kIdleSecondsVariable, value, dictsearch::kMaxIdleSeconds, setting.seconds);
    }
    return setting.seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = platform::answer_lone_option(argc, argv, kCommand)) return *status;
    openlog("dictsearch", LOG_PID, LOG_DAEMON);
    const int idle_seconds = idle_seconds_from_environment();
    platform::StandardChannel channel(
        platform::IdleLimit{idle_seconds * 1000, dictsearch::kIdleFarewell});
    int status = 0;
    {
        platform::TextConsole console(channel);
        status = dictsearch::run_dictsearch(console, log_load_failure);
    }
    if (channel.idle_ending() == platform::IdleEnding::stopped_reading) {
        syslog(LOG_NOTICE, "the caller stopped reading: output waited %d s, session ended",
               idle_seconds);
    }
    return status;
}

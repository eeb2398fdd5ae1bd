// SPDX-License-Identifier: MIT
#include "shell/link_dry_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"

namespace shell {

namespace {

// The child's status when the program asked for input after the journey's last step. Any other
// end (its own exit, a crash, the time limit) counts as the journey ending the program.
constexpr int kJourneyUsedUp = 86;
constexpr unsigned kDryRunSeconds = 20;

[[noreturn]] void run_child(const platform::Journey& journey) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    alarm(kDryRunSeconds);
    static platform::headless::HeadlessHost host(platform::pc());
    host.journey(journey, "link");
    host.on_exhausted([] { _exit(kJourneyUsedUp); });
    platform::pc().attach_host(&host);
    build_globals();
    veldran_main();
}

}  // namespace

bool journey_ends_program(const platform::Journey& journey) {
    const pid_t child = fork();
    if (child < 0) return true;
    if (child == 0) run_child(journey);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return true;
    }
    return !(WIFEXITED(status) && WEXITSTATUS(status) == kJourneyUsedUp);
}

}  // namespace shell

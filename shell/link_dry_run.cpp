// SPDX-License-Identifier: MIT
#include "shell/link_dry_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"

namespace shell {

namespace {

// The child's status when the program asked for input after the journey's last step, and when
// a key of it was not taken (the step then written to the pipe). Any other end (its own exit, a
// crash) counts as the journey ending the program.
constexpr int kJourneyUsedUp = 86;
constexpr int kKeyNotTaken = 87;

[[noreturn]] void run_child(const platform::Journey& journey, bool mouse, int answer) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    static int answer_fd = answer;
    static platform::headless::HeadlessHost host(platform::pc());
    host.replay(journey, [](std::size_t step) {
        const auto value = static_cast<std::uint64_t>(step);
        const bool written = write(answer_fd, &value, sizeof value) == sizeof value;
        _exit(written ? kKeyNotTaken : 1);
    });
    host.on_exhausted([] { _exit(kJourneyUsedUp); });
    platform::pc().attach_host(&host);
    platform::pc().mouse_driver().set_installed(mouse);
    build_globals();
    veldran_main();
    _exit(0);
}

}  // namespace

JourneyTrial try_journey(const platform::Journey& journey, bool mouse) {
    const JourneyTrial ended{JourneyTrial::End::program_ended, 0};
    int answer[2];
    if (pipe(answer) != 0) return ended;
    const pid_t child = fork();
    if (child < 0) {
        close(answer[0]);
        close(answer[1]);
        return ended;
    }
    if (child == 0) {
        close(answer[0]);
        run_child(journey, mouse, answer[1]);
    }
    close(answer[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            close(answer[0]);
            return ended;
        }
    }
    std::uint64_t step = 0;
    const bool read_step = read(answer[0], &step, sizeof step) == sizeof step;
    close(answer[0]);
    if (!WIFEXITED(status)) return ended;
    if (WEXITSTATUS(status) == kJourneyUsedUp) return {JourneyTrial::End::screen_reached, 0};
    if (WEXITSTATUS(status) == kKeyNotTaken && read_step && step > 0)
        return {JourneyTrial::End::key_not_taken, static_cast<std::size_t>(step)};
    return ended;
}

}  // namespace shell

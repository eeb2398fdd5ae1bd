// SPDX-License-Identifier: MIT
// veldran in a real window: the command line, the window host, the program's globals, then its
// entry routine. Arguments that are not options are ignored, as they always were. With
// `--open LINK` the window replays the link's journey before its first frame; a bad link is said
// on standard error and the program starts at the splash as usual.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/command_line.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/link_dry_run.h"
#include "shell/open_link.h"
#include "shell/program_options.h"

namespace {

constexpr platform::CommandDescription kCommand{
    .program = "veldran",
    .usage = "[OPTION]...",
    .summary = "The Enochian tablets, their names and the gematric values of words, in a window.",
    .options = shell::kProgramOptions,
    .note = "Arguments that do not begin with '-' are ignored.",
    .manual = "veldran",
};

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine command = platform::read_command_line(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    // The link is read and its journey tried before the window opens.
    shell::LinkToOpen link;
    if (const auto open = command.value(shell::kOpenOption)) {
        link = shell::open_link(*open, shell::try_journey);
        if (!link.refusal.empty()) std::fprintf(stderr, "veldran: %s\n", link.refusal.c_str());
    }
    std::string error;
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches the window.
    static std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::open(platform::pc(), error);
    if (!host) {
        // Without a display, one line says what works without one.
        if (error == platform::sdl::SdlHost::kNoDisplay) {
            std::fprintf(stderr,
                         "veldran: %s; without one use veldran-headless, xvfb-run veldran, or "
                         "the web page (./run web in the source tree)\n",
                         error.c_str());
        } else {
            std::fprintf(stderr, "veldran: %s\n", error.c_str());
        }
        return 1;
    }
    host->replay(link.journey);
    platform::pc().attach_host(host.get());
    shell::build_globals();
    shell::veldran_main();
}

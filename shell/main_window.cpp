// SPDX-License-Identifier: MIT
// veldran in a real window: the window host, the program's globals, then its entry routine.
// `veldran --open LINK` replays the link's journey before the first frame; a bad link is said on
// standard error and the program starts at the splash as usual.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/host/sdl/sdl_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/link_dry_run.h"
#include "shell/open_link.h"
#include "shell/program_options.h"

int main(int argc, char** argv) {
    const shell::ProgramOptions options = shell::read_program_options(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "veldran: %s\n", options.error.c_str());
        return 2;
    }
    // The link is read and its journey tried before the window opens.
    shell::LinkToOpen link;
    if (options.open_link) {
        link = shell::open_link(*options.open_link, shell::journey_ends_program);
        if (!link.refusal.empty()) std::fprintf(stderr, "veldran: %s\n", link.refusal.c_str());
    }
    std::string error;
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches the window.
    static std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::open(platform::pc(), error);
    if (!host) {
        std::fprintf(stderr, "veldran: %s\n", error.c_str());
        return 1;
    }
    host->replay(link.journey);
    platform::pc().attach_host(host.get());
    shell::build_globals();
    shell::veldran_main();
}

// SPDX-License-Identifier: MIT
// veldran in a real window: the window host, the program's globals, then its entry routine.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/host/sdl/sdl_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"

int main() {
    std::string error;
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches the window.
    static std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::open(platform::pc(), error);
    if (!host) {
        std::fprintf(stderr, "veldran: %s\n", error.c_str());
        return 1;
    }
    platform::pc().attach_host(host.get());
    shell::build_globals();
    shell::veldran_main();
}

// SPDX-License-Identifier: MIT
// veldran-headless SCRIPT [OUTDIR]: veldran on the headless host, driven by a script.
// Exit status: the program's own when it ends by itself; 124 when the script is used up and the
// program asks for input again; 125 after 20 seconds; 2 for a script it cannot read.
#include <cstdio>

#include "platform/host/headless/driver.h"
#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/link_dry_run.h"
#include "shell/open_link.h"

int main(int argc, char** argv) {
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches it.
    static platform::headless::HeadlessHost host(platform::pc());
    // A script's `open` step: a bad link is said on standard error, and the run starts as usual.
    auto open = [](const std::string& link) -> std::optional<platform::Journey> {
        auto opened = shell::open_link(link, shell::journey_ends_program);
        if (opened.refusal.empty()) return std::move(opened.journey);
        std::fprintf(stderr, "veldran-headless: %s\n", opened.refusal.c_str());
        return std::nullopt;
    };
    const auto status = platform::headless::start_driver(argc, argv, "veldran-headless", host,
                                                         platform::pc(), open);
    if (status) return *status;
    shell::build_globals();
    shell::veldran_main();
}

// SPDX-License-Identifier: MIT
// veldran-headless SCRIPT [OUTDIR]: veldran on the headless host, driven by a script.
// Exit status: the program's own when it ends by itself; 124 when the script is used up and the
// program asks for input again; 125 after 20 seconds; 2 for a script it cannot read.
#include "platform/host/headless/driver.h"
#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"

int main(int argc, char** argv) {
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches it.
    static platform::headless::HeadlessHost host(platform::pc());
    const auto status =
        platform::headless::start_driver(argc, argv, "veldran-headless", host, platform::pc());
    if (status) return *status;
    shell::build_globals();
    shell::veldran_main();
}

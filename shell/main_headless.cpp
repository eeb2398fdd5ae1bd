// SPDX-License-Identifier: MIT
// veldran-headless [OPTION]... SCRIPT [OUTDIR]: veldran on the headless host, driven by a script.
// Exit status: the program's own when it ends by itself; 124 when the script is used up and the
// program asks for input again; 125 after 20 seconds; 2 for a wrong command line or a script it
// cannot read.
#include "platform/command_line.h"
#include "platform/host/headless/driver.h"
#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"

namespace {

constexpr platform::CommandDescription kCommand{
    .program = "veldran-headless",
    .usage = "[OPTION]... SCRIPT [OUTDIR]",
    .summary = "veldran without a screen, driven by a script of keys and clicks.",
    .note =
        "SCRIPT holds the steps, one a line; the screens and shots it asks for are written\n"
        "into OUTDIR (made when missing; the current directory without it). Exit status:\n"
        "the program's own when it ends; 124 when the script is used up and the program\n"
        "asks for input again; 125 after 20 seconds; 2 for a wrong command line or a script\n"
        "it cannot read.",
    .manual = "veldran-headless",
};

}  // namespace

int main(int argc, char** argv) {
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches it.
    static platform::headless::HeadlessHost host(platform::pc());
    const auto status =
        platform::headless::start_driver(argc, argv, kCommand, host, platform::pc());
    if (status) return *status;
    shell::build_globals();
    shell::veldran_main();
}

// SPDX-License-Identifier: MIT
// veldran-headless [OPTION]... SCRIPT [OUTDIR]: veldran on the headless host, driven by a script
// (standard input when SCRIPT is "-"). Exit statuses: the driver's
// (platform/host/headless/driver.h), or the program's own when it ends by itself; the manual page's
// EXIT STATUS says them to users.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/command_line.h"
#include "platform/host/headless/driver.h"
#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/link_dry_run.h"
#include "shell/link_journey.h"
#include "shell/open_link.h"

namespace {

constexpr platform::CommandDescription kCommand{
    .program = "veldran-headless",
    .usage = "[OPTION]... SCRIPT [OUTDIR]",
    .summary = "veldran without a screen, driven by a script of keys and clicks.",
    .note =
        "SCRIPT holds the steps, one a line (\"-\": standard input); the screens and shots it\n"
        "asks for are written into OUTDIR (made when missing; the current directory without\n"
        "it). The exit statuses are in the manual page's EXIT STATUS.",
    .manual = "veldran-headless",
    .least_operands = 1,
    .most_operands = 2,
};

}  // namespace

int main(int argc, char** argv) {
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches it.
    static platform::headless::HeadlessHost host(platform::pc());
    platform::headless::ScriptOutput links;
    // A script's `open` step: a bad link is said on standard error, and the run starts as usual.
    links.open = [](const std::string& link, bool mouse) {
        const auto opened = shell::open_link(link, shell::try_journey, mouse);
        if (!opened.refusal.empty()) {
            std::fprintf(stderr, "veldran-headless: %s\n", opened.refusal.c_str());
            return;
        }
        // The trial run already took every key; this says so should the real run differ.
        host.replay(opened.journey, [](std::size_t step) {
            std::fprintf(stderr, "veldran-headless: %s\n",
                         shell::key_not_taken_refusal(step).c_str());
        });
    };
    // A `link` step: the link's fragment, or the sentence that says why there is none.
    links.link = [](const std::string& path) {
        const auto& recorder = host.recorder();
        const auto link = shell::link_to_screen(recorder.journey(), recorder.too_long());
        std::ofstream out(path, std::ios::binary);
        out << (link.fragment.empty() ? link.refusal : "#" + link.fragment) << '\n';
        if (!out) std::fprintf(stderr, "veldran-headless: cannot write %s\n", path.c_str());
    };
    const auto status =
        platform::headless::start_driver(argc, argv, kCommand, host, platform::pc(), links);
    if (status) return *status;
    shell::build_globals();
    shell::veldran_main();
}

// SPDX-License-Identifier: MIT
// veldran in a web page: the web host, the program's globals, then its entry routine. The page
// packs the run directory's files into the program's current directory and shows its end. The
// page gives a link to open as `--open LINK` (the URL's fragment, or the journey it kept for a
// reload); a bad link is refused on the page's status line and the program starts at the splash.
// The page itself watches a recorded journey for the program's end, which it treats as a bad link,
// and the host for a key of it the program does not take: either starts the page again at the
// splash with the sentence.
#include "platform/command_line.h"
#include "platform/host/web/web_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/link_journey.h"
#include "shell/open_link.h"
#include "shell/program_options.h"
#include "shell/screen_places.h"

int main(int argc, char** argv) {
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches the page.
    static platform::web::WebHost host(platform::pc());
    host.set_link_maker([](const platform::Journey& journey, bool lost) {
        const auto link = shell::link_to_screen(journey, lost);
        return link.fragment.empty() ? "!" + link.refusal : "#" + link.fragment;
    });
    // The page's own arguments: it gives nothing else.
    constexpr platform::CommandDescription kPage{.program = "veldran",
                                                 .usage = "[OPTION]...",
                                                 .summary = "",
                                                 .options = shell::kProgramOptions};
    const platform::CommandLine command = platform::read_command_line(argc, argv, kPage);
    if (const auto open = command.value(shell::kOpenOption)) {
        const auto link = shell::open_link(*open, nullptr);
        if (link.refusal.empty())
            host.replay(link.journey, shell::key_not_taken_refusal);
        else
            host.link_refused(link.refusal);
    }
    platform::pc().attach_host(&host);
    host.set_places_text(shell::screen_places_text);
    shell::build_globals();
    shell::veldran_main();
}

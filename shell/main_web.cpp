// SPDX-License-Identifier: MIT
// veldran in a web page: the web host, the program's globals, then its entry routine. The page
// packs the run directory's files into the program's current directory and shows its end.
#include "platform/host/web/web_host.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/screen_places.h"

int main() {
    // Made before the globals, so it outlives them: the Screen's restore of the start-up video
    // mode at exit still reaches the page.
    static platform::web::WebHost host(platform::pc());
    platform::pc().attach_host(&host);
    host.set_places_text(shell::screen_places_text);
    shell::build_globals();
    shell::veldran_main();
}

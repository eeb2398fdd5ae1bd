// SPDX-License-Identifier: MIT
// veldran-headless SCRIPT [OUTDIR]: veldran on the headless host, driven by a script.
// Exit status: the program's own when it ends by itself; 124 when the script is used up and the
// program asks for input again; 125 after 20 seconds; 2 for a script it cannot read.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/host/cell_decoder.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/script.h"
#include "platform/host/png_file.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"

namespace {

constexpr unsigned kTimeLimitSeconds = 20;

void on_time_limit(int) {
    static const char message[] = "veldran-headless: the run took longer than 20 seconds\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(125);
}

platform::headless::HeadlessHost& host() {
    static platform::headless::HeadlessHost the_host(platform::pc());
    return the_host;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: veldran-headless SCRIPT [OUTDIR]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "veldran-headless: cannot read %s\n", argv[1]);
        return 2;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string out_dir = argc == 3 ? argv[2] : ".";
    if (argc == 3) mkdir(out_dir.c_str(), 0777);

    platform::headless::ScriptOutput output;
    output.screen = [out_dir](const std::string& name) {
        const std::string path = out_dir + "/" + name + ".txt";
        std::ofstream out(path, std::ios::binary);
        out << platform::DecodedScreen(platform::pc().ega()).file_contents();
        if (!out) std::fprintf(stderr, "veldran-headless: cannot write %s\n", path.c_str());
    };
    output.shot = [out_dir](const std::string& name) {
        const std::string path = out_dir + "/" + name + ".png";
        // The page in its palette: 4-bit indices and the 16 colours the palette registers select.
        if (!platform::write_page_png(path.c_str(), platform::pc().ega())) {
            std::fprintf(stderr, "veldran-headless: cannot write %s\n", path.c_str());
        }
    };
    const auto script = platform::headless::parse_script(contents.str(), argv[1], host(), output);
    if (!script.ok) {
        std::fprintf(stderr, "veldran-headless: %s\n", script.error.c_str());
        return 2;
    }

    std::signal(SIGALRM, on_time_limit);
    alarm(kTimeLimitSeconds);

    platform::pc().attach_host(&host());
    platform::pc().mouse_driver().set_installed(!script.no_mouse);
    host().on_exhausted([] {
        std::fflush(stdout);
        std::exit(124);
    });
    shell::build_globals();
    shell::veldran_main();
}

// SPDX-License-Identifier: MIT
#include "platform/host/headless/driver.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/host/headless/output_files.h"
#include "platform/host/headless/script.h"
#include "platform/host/headless/time_limit.h"

namespace platform::headless {

std::optional<int> start_driver(int argc, char** argv, const char* program, HeadlessHost& host,
                                Pc& pc, const ScriptOutput& links) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s SCRIPT [OUTDIR]\n", program);
        return kScriptErrorStatus;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read %s\n", program, argv[1]);
        return kScriptErrorStatus;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string out_dir = argc == 3 ? argv[2] : ".";
    if (argc == 3) mkdir(out_dir.c_str(), 0777);

    ScriptOutput output = output_files(pc, out_dir, program);
    output.open = links.open;
    // The program writes a link step's file; the driver names it in OUTDIR.
    if (links.link) {
        output.link = [out_dir, write = links.link](const std::string& name) {
            write(out_dir + "/" + name + ".link");
        };
    }
    const auto script = parse_script(contents.str(), argv[1], host, output);
    if (!script.ok) {
        std::fprintf(stderr, "%s: %s\n", program, script.error.c_str());
        return kScriptErrorStatus;
    }

    start_time_limit(program, kTimeLimitSeconds);

    pc.attach_host(&host);
    pc.mouse_driver().set_installed(!script.no_mouse);
    host.on_exhausted([] {
        std::fflush(stdout);
        std::exit(kScriptUsedUpStatus);
    });
    return std::nullopt;
}

}  // namespace platform::headless

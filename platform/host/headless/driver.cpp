// SPDX-License-Identifier: MIT
#include "platform/host/headless/driver.h"

#include <sys/stat.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/host/headless/output_files.h"
#include "platform/host/headless/script.h"
#include "platform/host/headless/time_limit.h"

namespace platform::headless {

std::optional<int> start_driver(int argc, char** argv, const CommandDescription& command,
                                HeadlessHost& host, Pc& pc, const ScriptOutput& links) {
    const CommandLine line = read_command_line(argc, argv, command);
    if (line.exit_status) return *line.exit_status;
    // read_command_line held the operands to the description's one or two.
    assert(!line.operands.empty() && line.operands.size() <= 2);
    const std::string program(command.program);
    const std::string script_path(line.operands[0]);
    std::ifstream file(script_path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read %s\n", program.c_str(), script_path.c_str());
        return kScriptErrorStatus;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    const bool out_dir_given = line.operands.size() == 2;
    const std::string out_dir(out_dir_given ? line.operands[1] : ".");
    if (out_dir_given) mkdir(out_dir.c_str(), 0777);

    ScriptOutput output = output_files(pc, out_dir, program.c_str());
    output.open = links.open;
    // The program writes a link step's file; the driver names it in OUTDIR.
    if (links.link) {
        output.link = [out_dir, write = links.link](const std::string& name) {
            write(out_dir + "/" + name + ".link");
        };
    }
    const auto script = parse_script(contents.str(), script_path, host, output);
    if (!script.ok) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), script.error.c_str());
        return kScriptErrorStatus;
    }

    start_time_limit(program.c_str(), kTimeLimitSeconds);

    pc.attach_host(&host);
    pc.mouse_driver().set_installed(!script.no_mouse);
    host.on_exhausted([] {
        std::fflush(stdout);
        std::exit(kScriptUsedUpStatus);
    });
    return std::nullopt;
}

}  // namespace platform::headless

// SPDX-License-Identifier: MIT
#include "platform/host/headless/driver.h"

#include <sys/stat.h>

#include <cassert>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/host/headless/output_files.h"
#include "platform/host/headless/script.h"
#include "platform/host/headless/time_limit.h"

namespace platform::headless {

// Takes a run from its command line to the point where the program may start. The arguments, the
// time limit setting and the script are checked in turn, and the first failure returns a status
// before the clock starts or the host is attached. After that the host feeds the parsed steps, and
// the handler installed at the end closes the process once they run out.
std::optional<unsigned> time_limit_seconds(const char* setting) {
    if (setting == nullptr || *setting == '\0') return kTimeLimitSeconds;
    const std::string_view text(setting);
    unsigned seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character that is no digit and still succeeds: "30s" gives 30
    // with end on the s, so only the comparison with the text's end refuses it.
    if (error != std::errc{} || end != text.data() + text.size() || seconds == 0 ||
        seconds > kLongestTimeLimitSeconds)
        return std::nullopt;
    return seconds;
}

std::optional<int> start_driver(int argc, char** argv, const CommandDescription& command,
                                HeadlessHost& host, Pc& pc, const ScriptOutput& links) {
    const CommandLine line = read_command_line(argc, argv, command);
    if (line.exit_status) return *line.exit_status;
    // read_command_line held the operands to the description's one or two.
    assert(!line.operands.empty() && line.operands.size() <= 2);
    const std::string program(command.program);
    const auto seconds = time_limit_seconds(std::getenv(kTimeLimitVariable));
    if (!seconds) {
        std::fprintf(stderr, "%s: %s must be a whole number of seconds from 1 to %u\n",
                     program.c_str(), kTimeLimitVariable, kLongestTimeLimitSeconds);
        return kScriptErrorStatus;
    }
    // "-" is standard input, as for any command that reads a file.
    const bool from_stdin = line.operands[0] == "-";
    const std::string script_path(from_stdin ? "standard input" : line.operands[0]);
    std::stringstream contents;
    if (from_stdin) {
        contents << std::cin.rdbuf();
        if (std::cin.bad()) {
            std::fprintf(stderr, "%s: cannot read %s\n", program.c_str(), script_path.c_str());
            return kScriptErrorStatus;
        }
    } else {
        std::ifstream file(script_path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot read %s\n", program.c_str(), script_path.c_str());
            return kScriptErrorStatus;
        }
        contents << file.rdbuf();
    }
    const bool out_dir_given = line.operands.size() == 2;
    const std::string out_dir(out_dir_given ? line.operands[1] : ".");
    // The result is not looked at, since a directory that is already there also makes mkdir fail.
    // Only the last part of the path is made: for a/b, a must exist.
    if (out_dir_given) mkdir(out_dir.c_str(), 0777);

    ScriptOutput output = output_files(pc, out_dir, program.c_str());
    output.open = links.open;
    // The program writes a link step's file; the driver names it in OUTDIR.
    if (links.link) {
        // Directory and writer are captured by value, because the step may run after this
        // function's locals are gone. With OUTDIR shots, a link named end goes to shots/end.link.
        output.link = [out_dir, write = links.link](const std::string& name) {
            write(out_dir + "/" + name + ".link");
        };
    }
    const auto script = parse_script(contents.str(), script_path, host, output);
    if (!script.ok) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), script.error.c_str());
        return kScriptErrorStatus;
    }

    // Started only after the script is read and parsed, so time spent waiting on standard input
    // does not count.
    start_time_limit(program.c_str(), *seconds);

    pc.attach_host(&host);
    pc.mouse_driver().set_installed(!script.no_mouse);
    // Replaces the host's default handler, which throws; exit does not return, so the poll that
    // found no steps never resumes.
    host.on_exhausted([] {
        std::fflush(stdout);
        std::exit(kScriptUsedUpStatus);
    });
    return std::nullopt;
}

}  // namespace platform::headless

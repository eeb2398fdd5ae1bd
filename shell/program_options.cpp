// SPDX-License-Identifier: MIT
#include "shell/program_options.h"

#include <string_view>

namespace shell {

// Walks the arguments after the program's name and keeps the link of `--open LINK` or
// `--open=LINK`. A later link replaces an earlier one, other arguments are passed over, and a last
// `--open` with nothing after it returns at once with the error set.
ProgramOptions read_program_options(int argc, char** argv) {
    ProgramOptions options;
    constexpr std::string_view kOpen = "--open";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == kOpen) {
            if (i + 1 == argc) {
                options.error = "--open needs a link";
                return options;
            }
            options.open_link = argv[++i];
        } else if (arg.size() > kOpen.size() && arg.substr(0, kOpen.size() + 1) == "--open=") {
            options.open_link = std::string(arg.substr(kOpen.size() + 1));
        }
    }
    return options;
}

}  // namespace shell

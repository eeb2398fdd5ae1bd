// SPDX-License-Identifier: MIT
// veldran's command line: `--open LINK` (or `--open=LINK`) starts the program at the screen the
// link names; LINK is a whole URL or only its fragment. Without it veldran starts as it always
// has, at the splash, and every other argument is ignored.
#pragma once

#include <optional>
#include <string>

namespace shell {

struct ProgramOptions {
    std::optional<std::string> open_link;
    std::string error;  // not empty when the command line cannot be followed
};

ProgramOptions read_program_options(int argc, char** argv);

}  // namespace shell

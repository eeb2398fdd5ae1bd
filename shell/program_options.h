// SPDX-License-Identifier: MIT
// veldran's own options, read by the mains of the window and of the page with the command line
// reader of platform/command_line.h. `--open LINK` starts the program at the screen a link names;
// LINK is the page's whole address or only the part after its '#'. Without it veldran starts as
// it always has, at the splash.
#pragma once

#include <array>

#include "platform/command_line.h"

namespace shell {

constexpr std::string_view kOpenOption = "--open";

constexpr std::array<platform::CommandOption, 1> kProgramOptions{{
    {kOpenOption, "LINK", "start at the screen a link to the web page names"},
}};

}  // namespace shell

// SPDX-License-Identifier: MIT
// The parser of the headless driver's scripts: one step a line, as the table of
// script_steps.h has them; blank lines and lines starting with '#' are ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/headless/headless_host.h"

namespace platform::headless {

struct ScriptOutput {
    std::function<void(const std::string& name)> screen;
    std::function<void(const std::string& name)> shot;
    std::function<void(const std::string& name)> link;
    // Opens a link (`mouse`: the program has one): its journey goes to the host, or a bad link
    // is said and nothing of it is replayed.
    std::function<void(const std::string& link, bool mouse)> open;
};

struct ScriptResult {
    bool ok = true;
    bool no_mouse = false;
    std::string error;  // "LINE: message" when not ok
};

// The key word a script names (`key NAME`), or nothing when NAME is not a key.
std::optional<std::uint16_t> script_key_word(const std::string& name);

// Parses `text` (the script's contents, `label` its name for messages) into steps of `host`.
ScriptResult parse_script(const std::string& text, const std::string& label, HeadlessHost& host,
                          const ScriptOutput& output);

}  // namespace platform::headless

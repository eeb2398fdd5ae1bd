// SPDX-License-Identifier: MIT
// The script language of the headless driver: one step a line; blank lines and lines starting
// with '#' are ignored.
//   key NAME     one key press: a printable character, Enter Esc Backspace Tab Home End Up Down
//                Left Right PgUp PgDn Ins Del F1..F10, or alt+X / ctrl+X with a letter X
//   type TEXT    each character of the rest of the line as a key press
//   move X Y, press, release, click X Y, cell ROW COL, right X Y
//   screen NAME  write OUTDIR/NAME.txt;  shot NAME  write OUTDIR/NAME.png
//   link NAME    write OUTDIR/NAME.link, the link to the screen as the page's control gives it
//   nomouse      (first line only) no mouse driver is present
//   open LINK    (the first step, after nomouse) the journey of a link to a screen, replayed
//                from the start; a bad link is reported and replays nothing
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
    // The journey of a link, or nothing for a bad link (the opener says why).
    std::function<std::optional<Journey>(const std::string& link)> open;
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

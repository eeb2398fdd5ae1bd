// SPDX-License-Identifier: MIT
// The script language of the headless driver, one row a step: its name, its arguments and what
// it does. A script holds one step a line; blank lines and lines starting with '#' are ignored.
// The parser (script.h) takes each step's form from this table, and the README's and the
// manual's lists of steps are checked against it.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::headless {

enum class StepVerb {
    key,
    type,
    move,
    press,
    release,
    click,
    cell,
    right,
    screen,
    shot,
    nomouse,
    open,
    link,
};

struct ScriptStep {
    StepVerb verb;
    const char* name;
    // The arguments' names, separated by blanks; "TEXT" and "LINK" are the rest of the line,
    // blanks included.
    const char* arguments;
    const char* description;
};

inline constexpr ScriptStep kScriptSteps[] = {
    {StepVerb::key, "key", "NAME",
     "one key press: a printable character, Enter Esc Backspace Tab Home End Up Down Left "
     "Right PgUp PgDn Ins Del F1..F10, or alt+X or ctrl+X with a letter X"},
    {StepVerb::type, "type", "TEXT", "each character of the rest of the line as a key press"},
    {StepVerb::move, "move", "X Y",
     "moves the pointer to pixel (X, Y): (0, 0) is the top left, (639, 349) the bottom right"},
    {StepVerb::press, "press", "", "the left button down"},
    {StepVerb::release, "release", "", "the left button up"},
    {StepVerb::click, "click", "X Y", "move, press and release at pixel (X, Y)"},
    {StepVerb::cell, "cell", "ROW COL",
     "a click on the middle of text cell (ROW, COL), rows 1 to 25 and columns 1 to 80"},
    {StepVerb::right, "right", "X Y", "a press and release of the right button at pixel (X, Y)"},
    {StepVerb::screen, "screen", "NAME",
     "writes OUTDIR/NAME.txt: the characters, their colours and the underline and cursor marks"},
    {StepVerb::shot, "shot", "NAME", "writes OUTDIR/NAME.png: the screen in its colours"},
    {StepVerb::nomouse, "nomouse", "", "on the first line only: the program runs with no mouse"},
    {StepVerb::open, "open", "LINK",
     "as the first step (after nomouse): replays the keys and clicks of a link to a screen, the "
     "rest of the line, as veldran --open LINK and the page do; a bad link is reported and "
     "replays nothing"},
    {StepVerb::link, "link", "NAME",
     "writes OUTDIR/NAME.link: the link to the screen, as the page's control gives it"},
};

// The step named `name`, or null.
constexpr const ScriptStep* script_step(std::string_view name) {
    for (const ScriptStep& step : kScriptSteps) {
        if (name == step.name) return &step;
    }
    return nullptr;
}

// How many words follow the step's name; -1 for a step that takes the rest of the line.
constexpr int argument_count(const ScriptStep& step) {
    const std::string_view arguments = step.arguments;
    if (arguments == "TEXT" || arguments == "LINK") return -1;
    if (arguments.empty()) return 0;
    int count = 1;
    for (char c : arguments) count += c == ' ' ? 1 : 0;
    return count;
}

}  // namespace platform::headless

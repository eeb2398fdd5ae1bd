// SPDX-License-Identifier: MIT
#include "platform/host/headless/script.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

#include "platform/host/headless/script_steps.h"
#include "platform/host/shared/key_map.h"
#include "platform/text_cell.h"

namespace platform::headless {

namespace {

// Turns script text into calls on a HeadlessHost. parse_script splits the text into lines and
// hands each one that holds a step to add_step, which looks the first word up in the step table,
// checks the word count and the arguments, and calls the host or the ScriptOutput. The helpers
// under add_step report failure as a message and success as null. parse_script puts the line's
// place before that message and stops at the first one, so steps of earlier lines have already
// reached the host by then.
struct NamedKeyName {
    const char* name;
    NamedKey key;
};

constexpr NamedKeyName kNames[] = {
    {"Enter", NamedKey::enter}, {"Esc", NamedKey::escape},   {"Backspace", NamedKey::backspace},
    {"Tab", NamedKey::tab},     {"Home", NamedKey::home},    {"End", NamedKey::end},
    {"Up", NamedKey::up},       {"Down", NamedKey::down},    {"Left", NamedKey::left},
    {"Right", NamedKey::right}, {"PgUp", NamedKey::page_up}, {"PgDn", NamedKey::page_down},
    {"Ins", NamedKey::insert},  {"Del", NamedKey::del},      {"F1", NamedKey::f1},
    {"F2", NamedKey::f2},       {"F3", NamedKey::f3},        {"F4", NamedKey::f4},
    {"F5", NamedKey::f5},       {"F6", NamedKey::f6},        {"F7", NamedKey::f7},
    {"F8", NamedKey::f8},       {"F9", NamedKey::f9},        {"F10", NamedKey::f10},
};

// The whole word must be a decimal number: "12x", "+5" and a value too large for int are refused,
// while "-3" parses and is left to the caller's range check.
bool parse_int(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The name becomes part of a file name, so '/' is refused and so is a leading dot: "../a" and ".."
// both fail, while "page-1.b" passes.
bool safe_name(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (char c : name) {
        // isalnum is undefined for negative values, which a plain char above 7Eh can be, hence the
        // cast.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
            return false;
    }
    return true;
}

// One line of a script that holds a step: its text, its words and where it stands.
struct StepLine {
    // Refers to the line buffer of parse_script, which the next line overwrites, so a StepLine
    // must not outlive its turn of the loop. The raw text is kept beside the words because
    // splitting loses the blanks that type and open need.
    const std::string& text;
    std::vector<std::string> words;
    std::string source;  // "LABEL:LINE"
};

// The steps that move the pointer and click: move, click, right and cell, with two numbers.
const char* add_pointer_step(StepVerb verb, int a, int b, const std::string& source,
                             HeadlessHost& host) {
    if (verb == StepVerb::cell) {
        // Cells count from 1, row first, whereas the pixels below count from 0 with X first.
        if (a < 1 || a > kTextRows || b < 1 || b > kTextColumns)
            return "cell outside the 80x25 grid";
        host.click_cell(a, b, source);
        return nullptr;
    }
    if (a < 0 || a > 639 || b < 0 || b > 349) return "pixel outside 640x350";
    if (verb == StepVerb::move) host.move(a, b, source);
    if (verb == StepVerb::click) host.click(a, b, source);
    if (verb == StepVerb::right) host.right_click(a, b, source);
    return nullptr;
}

// The steps that write the screen when the program next asks for input: screen, shot and link.
const char* add_snapshot_step(StepVerb verb, const std::string& name, const std::string& source,
                              HeadlessHost& host, const ScriptOutput& output) {
    if (!safe_name(name)) return "a name of letters, digits, '-', '_' and '.'";
    const auto& take = verb == StepVerb::screen ? output.screen
                       : verb == StepVerb::shot ? output.shot
                                                : output.link;
    // The lambda runs later, so it holds copies: capturing the reference `take` by value copies
    // the function itself, and nothing points back into `output` or the script line.
    host.snapshot(
        [take, name] {
            // A driver may leave a writer unset; the step is then accepted and does nothing.
            if (take) take(name);
        },
        source);
    return nullptr;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The rest of a `type` line after the word and one space, or null when there is none.
const char* typed_text(const std::string& line, std::string& text) {
    // The first word is already known to be "type", so the first match is that word even on an
    // indented line. Only one space is dropped: "type  a" with two spaces gives " a", and "type "
    // gives an empty text without an error.
    const auto at = line.find("type") + 4;
    if (at >= line.size() || line[at] != ' ') return "type needs a text";
    text = line.substr(at + 1);
    return nullptr;
}

// The rest of an `open` line after the word and one blank, blanks and all: the link as the
// window's --open would be given it.
const char* link_text(const std::string& line, std::string& link) {
    const auto at = line.find("open") + 4;
    // Unlike type, a tab may also stand between the word and its text.
    if (at >= line.size() || !blank(line[at])) return "open needs a link";
    link = line.substr(at + 1);
    return nullptr;
}

// A line as an error message shows it: control bytes and bytes above 7Eh written as \xHH, so
// that nothing of a script reaches the terminal raw.
std::string shown_line(const std::string& line) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5C, so a literal "\x41" in a script cannot be
        // mistaken for an escaped byte.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
            continue;
        }
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

// Adds the step of `line` to `host`; the reason when the line is not a step the table allows.
const char* add_step(const StepLine& line, bool first_step, HeadlessHost& host,
                     const ScriptOutput& output, ScriptResult& result) {
    // There is at least one word, because parse_script skips lines without any; w[0] relies on
    // that.
    const std::vector<std::string>& w = line.words;
    const ScriptStep* step = script_step(w[0]);
    if (step == nullptr) return "cannot understand";
    const int count = argument_count(*step);
    // The count excludes the step's own name: "move 10 20" has three words for two arguments. A
    // count of -1 skips the check, and the step then examines the raw line itself.
    if (count >= 0 && static_cast<int>(w.size()) != count + 1) return "cannot understand";
    int a = 0, b = 0;
    switch (step->verb) {
        case StepVerb::nomouse:
            if (!first_step) return "nomouse must be the first line";
            result.no_mouse = true;
            return nullptr;
        case StepVerb::key: {
            const auto word = script_key_word(w[1]);
            if (!word) return "unknown key";
            host.key(*word, line.source);
            return nullptr;
        }
        case StepVerb::type: {
            std::string text;
            if (const char* error = typed_text(line.text, text)) return error;
            host.type(text);
            return nullptr;
        }
        case StepVerb::move:
        case StepVerb::click:
        case StepVerb::right:
        case StepVerb::cell:
            if (!parse_int(w[1], a) || !parse_int(w[2], b)) return "cannot understand";
            return add_pointer_step(step->verb, a, b, line.source, host);
        case StepVerb::press:
            host.press(line.source);
            return nullptr;
        case StepVerb::release:
            host.release(line.source);
            return nullptr;
        case StepVerb::screen:
        case StepVerb::shot:
        case StepVerb::link:
            return add_snapshot_step(step->verb, w[1], line.source, host, output);
        case StepVerb::open: {
            if (!first_step) return "open must be the first step";
            if (!output.open) return "this driver opens no links";
            std::string link;
            if (const char* error = link_text(line.text, link)) return error;
            // This runs during parsing, not as a queued step, so the mouse setting must already be
            // known; that is why nomouse has to come before open. The callback returns nothing, so
            // parsing goes on whatever it made of the link.
            output.open(link, !result.no_mouse);
            return nullptr;
        }
    }
    return "cannot understand";
}

}  // namespace

std::optional<std::uint16_t> script_key_word(const std::string& name) {
    // Both bounds are needed: where char is signed, bytes above 7Fh are negative and fail the
    // first, and where it is unsigned they fail the second.
    if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7F) {
        const std::uint16_t w = bios_key_word_for_char(name[0]);
        if (w != 0) return w;
    }
    for (const auto& n : kNames) {
        // The match is exact, case included: "Enter" is a key and "enter" is not.
        if (name == n.name) return bios_key_word(HostKey{0, n.key}, Modifiers{});
    }
    for (const char* prefix : {"alt+", "ctrl+"}) {
        const std::string p = prefix;
        // Exactly one letter may follow the prefix: "alt+x" has 4 + 1 characters and matches,
        // while "alt+F1" and "ctrl+5" fall through to no key.
        if (name.size() == p.size() + 1 && name.compare(0, p.size(), p) == 0 &&
            std::isalpha(static_cast<unsigned char>(name.back()))) {
            Modifiers mods;
            (p == "alt+" ? mods.alt : mods.ctrl) = true;
            // Lower case makes "alt+X" and "alt+x" the same key; no shift is implied by the
            // capital.
            const char letter =
                static_cast<char>(std::tolower(static_cast<unsigned char>(name.back())));
            return bios_key_word(HostKey{letter, NamedKey::none}, mods);
        }
    }
    return std::nullopt;
}

ScriptResult parse_script(const std::string& text, const std::string& label, HeadlessHost& host,
                          const ScriptOutput& output) {
    ScriptResult result;
    std::istringstream in(text);
    std::string line;
    bool first_step = true;
    // The number counts blank and comment lines too, so it agrees with what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the '\r' of a CRLF ending, which would otherwise become part of a typed
        // text or a link.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const StepLine step{line, words(line), label + ":" + std::to_string(number)};
        // The test looks at the first word, so an indented '#' also starts a comment. Skipped
        // lines leave first_step alone, so comments may precede nomouse or open.
        if (step.words.empty() || step.words[0][0] == '#') continue;
        if (const char* error = add_step(step, first_step, host, output, result)) {
            result.ok = false;
            // For a label "demo" and a bad key on its third line this reads "demo:3: unknown key:
            // key Foo".
            result.error = step.source + ": " + error + ": " + shown_line(line);
            return result;
        }
        // An open may still follow nomouse as the first step.
        if (step.words[0] != "nomouse") first_step = false;
    }
    return result;
}

}  // namespace platform::headless

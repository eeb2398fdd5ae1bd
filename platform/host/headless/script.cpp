// SPDX-License-Identifier: MIT
#include "platform/host/headless/script.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

#include "platform/host/shared/key_map.h"

namespace platform::headless {

namespace {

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

bool safe_name(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::uint16_t> script_key_word(const std::string& name) {
    if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7F) {
        const std::uint16_t w = bios_key_word_for_char(name[0]);
        if (w != 0) return w;
    }
    for (const auto& n : kNames) {
        if (name == n.name) return bios_key_word(HostKey{0, n.key}, Modifiers{});
    }
    for (const char* prefix : {"alt+", "ctrl+"}) {
        const std::string p = prefix;
        if (name.size() == p.size() + 1 && name.compare(0, p.size(), p) == 0 &&
            std::isalpha(static_cast<unsigned char>(name.back()))) {
            Modifiers mods;
            (p == "alt+" ? mods.alt : mods.ctrl) = true;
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
    int number = 0;
    bool first_step = true;
    auto fail = [&](const std::string& why) {
        result.ok = false;
        result.error = label + ":" + std::to_string(number) + ": " + why + ": " + line;
        return result;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string source = label + ":" + std::to_string(number);
        const std::string& verb = w[0];
        int a = 0, b = 0;
        if (verb == "nomouse" && w.size() == 1) {
            if (!first_step) return fail("nomouse must be the first line");
            result.no_mouse = true;
            continue;
        } else if (verb == "key" && w.size() == 2) {
            auto word = script_key_word(w[1]);
            if (!word) return fail("unknown key");
            host.key(*word, source);
        } else if (verb == "type") {
            const auto at = line.find("type") + 4;
            if (at >= line.size() || line[at] != ' ') return fail("type needs a text");
            host.type(line.substr(at + 1));
        } else if ((verb == "move" || verb == "click" || verb == "right" || verb == "cell") &&
                   w.size() == 3 && parse_int(w[1], a) && parse_int(w[2], b)) {
            if (verb == "cell") {
                if (a < 1 || a > 25 || b < 1 || b > 80) return fail("cell outside the 80x25 grid");
                host.click_cell(a, b, source);
            } else {
                if (a < 0 || a > 639 || b < 0 || b > 349) return fail("pixel outside 640x350");
                if (verb == "move") host.move(a, b, source);
                if (verb == "click") host.click(a, b, source);
                if (verb == "right") host.right_click(a, b, source);
            }
        } else if (verb == "open" && w.size() == 2) {
            if (!first_step) return fail("open must be the first step");
            if (!output.open) return fail("this driver opens no links");
            if (auto journey = output.open(w[1])) host.journey(*journey, source);
        } else if (verb == "press" && w.size() == 1) {
            host.press(source);
        } else if (verb == "release" && w.size() == 1) {
            host.release(source);
        } else if ((verb == "screen" || verb == "shot" || verb == "link") && w.size() == 2) {
            if (!safe_name(w[1])) return fail("a name of letters, digits, '-', '_' and '.'");
            const std::string& name = w[1];
            const auto& take = verb == "screen" ? output.screen
                               : verb == "shot" ? output.shot
                                                : output.link;
            host.snapshot(
                [take, name] {
                    if (take) take(name);
                },
                source);
        } else {
            return fail("cannot understand");
        }
        first_step = false;
    }
    return result;
}

}  // namespace platform::headless

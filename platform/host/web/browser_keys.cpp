// SPDX-License-Identifier: MIT
#include "platform/host/web/browser_keys.h"

namespace platform::web {

namespace {

struct NamedName {
    std::string_view name;
    NamedKey key;
};

// KeyboardEvent.key names, with the short ones older browsers give.
constexpr NamedName kNamed[] = {
    {"Enter", NamedKey::enter},
    {"Escape", NamedKey::escape},
    {"Esc", NamedKey::escape},
    {"Backspace", NamedKey::backspace},
    {"Tab", NamedKey::tab},
    {"Home", NamedKey::home},
    {"End", NamedKey::end},
    {"ArrowUp", NamedKey::up},
    {"Up", NamedKey::up},
    {"ArrowDown", NamedKey::down},
    {"Down", NamedKey::down},
    {"ArrowLeft", NamedKey::left},
    {"Left", NamedKey::left},
    {"ArrowRight", NamedKey::right},
    {"Right", NamedKey::right},
    {"PageUp", NamedKey::page_up},
    {"PageDown", NamedKey::page_down},
    {"Insert", NamedKey::insert},
    {"Delete", NamedKey::del},
    {"Del", NamedKey::del},
    {"F1", NamedKey::f1},
    {"F2", NamedKey::f2},
    {"F3", NamedKey::f3},
    {"F4", NamedKey::f4},
    {"F5", NamedKey::f5},
    {"F6", NamedKey::f6},
    {"F7", NamedKey::f7},
    {"F8", NamedKey::f8},
    {"F9", NamedKey::f9},
    {"F10", NamedKey::f10},
};

struct CodeName {
    std::string_view code;
    char plain;
};

// KeyboardEvent.code of the punctuation keys; letters and digits are "KeyA" and "Digit1".
constexpr CodeName kPunctuation[] = {
    {"Minus", '-'},      {"Equal", '='},     {"BracketLeft", '['}, {"BracketRight", ']'},
    {"Backslash", '\\'}, {"Semicolon", ';'}, {"Quote", '\''},      {"Backquote", '`'},
    {"Comma", ','},      {"Period", '.'},    {"Slash", '/'},       {"Space", ' '},
};

// The unshifted character of the US key at `code`, or 0.
char key_at(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<char>(code[3] - 'A' + 'a');
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return code[5];
    for (const auto& p : kPunctuation) {
        if (p.code == code) return p.plain;
    }
    return 0;
}

bool printable_ascii(std::string_view key) {
    return key.size() == 1 && key[0] >= ' ' && key[0] < 0x7F;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The letter printed on the key of a chord, as the layout names it, else the US key at its place.
char chord_letter(std::string_view key, std::string_view code) {
    if (printable_ascii(key) && lower(key[0]) >= 'a' && lower(key[0]) <= 'z') return lower(key[0]);
    return key_at(code);
}

}  // namespace

std::uint16_t browser_key_word(std::string_view key, std::string_view code, Modifiers mods) {
    for (const auto& n : kNamed) {
        if (n.name == key) return bios_key_word(HostKey{0, n.key}, mods);
    }
    if (mods.ctrl || mods.alt) {
        // A chord takes the letter printed on the key, as the layout names it; any other key is
        // taken by its place. Without a code (some synthetic events) the character names its key.
        const char letter = chord_letter(key, "");
        char place = letter != 0 ? letter : key_at(code);
        if (place == 0 && printable_ascii(key)) place = key[0];
        // AltGr arrives as Ctrl+Alt on some systems: a character that is not the key's own was
        // typed, not chorded.
        const bool alt_gr =
            mods.ctrl && mods.alt && letter == 0 && printable_ascii(key) && key[0] != place;
        if (!alt_gr) return place != 0 ? bios_key_word(HostKey{place}, mods) : 0;
    }
    return printable_ascii(key) ? bios_key_word_for_char(key[0]) : 0;
}

PageKey page_key(std::string_view key, std::string_view code, Modifiers mods) {
    if (key == "F12") return PageKey::screenshot;
    if (key == "F6") return PageKey::focus;
    if (key == "F5") return PageKey::browser;
    const char letter = chord_letter(key, code);
    if (mods.ctrl && !mods.alt && (letter == 'r' || (letter == 'l' && !mods.shift)))
        return PageKey::browser;
    if (mods.alt && !mods.ctrl && !mods.shift && letter == 'd') return PageKey::browser;
    if (mods.alt || !mods.shift) return PageKey::none;
    if (!mods.ctrl) return key == "Insert" ? PageKey::paste : PageKey::none;
    return letter == 'c' ? PageKey::copy : letter == 'v' ? PageKey::paste : PageKey::none;
}

}  // namespace platform::web

// SPDX-License-Identifier: MIT
#include "platform/host/web/browser_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::HostKey;
using platform::Modifiers;
using platform::NamedKey;
using platform::web::browser_key_word;

// Each character key of a US keyboard: its KeyboardEvent.code and the characters it types.
struct UsKey {
    // The physical key, named after its place on a US board. It stays the same whatever Shift or
    // the layout makes the key type.
    const char* code;
    char plain, shifted;
};

// The digits and letters here are a sample. The digits 2 and 6 and the minus key are worth
// keeping, since the PC BIOS gives them control codes with Ctrl, which it does not for 1 or 0.
constexpr UsKey kUsKeys[] = {
    {"Digit1", '1', '!'},      {"Digit2", '2', '@'},       {"Digit6", '6', '^'},
    {"Digit0", '0', ')'},      {"Minus", '-', '_'},        {"Equal", '=', '+'},
    {"KeyQ", 'q', 'Q'},        {"KeyE", 'e', 'E'},         {"KeyS", 's', 'S'},
    {"KeyH", 'h', 'H'},        {"KeyM", 'm', 'M'},         {"KeyZ", 'z', 'Z'},
    {"BracketLeft", '[', '{'}, {"BracketRight", ']', '}'}, {"Semicolon", ';', ':'},
    {"Quote", '\'', '"'},      {"Backquote", '`', '~'},    {"Backslash", '\\', '|'},
    {"Comma", ',', '<'},       {"Period", '.', '>'},       {"Slash", '/', '?'},
    {"Space", ' ', ' '},
};

// The window host and the headless driver give bios_key_word(the key's unshifted character,
// modifiers); a browser on a US layout must give the same word for every chord.
TEST(BrowserKeys, EveryChordOfAUsKeyboardGivesTheWordOfTheOtherHosts) {
    // Seven of the eight combinations; Shift, Ctrl and Alt all together are not compared. The
    // designated initialisers have to follow the order in which Modifiers declares its fields.
    const Modifiers chords[] = {{},
                                {.shift = true},
                                {.ctrl = true},
                                {.alt = true},
                                {.shift = true, .ctrl = true},
                                {.shift = true, .alt = true},
                                {.ctrl = true, .alt = true}};
    for (const auto& k : kUsKeys) {
        for (const auto& mods : chords) {
            // Stands in for KeyboardEvent.key. Only Shift changes it here: Ctrl+Q arrives as "q"
            // and Ctrl+Shift+Q as "Q".
            const std::string typed(1, mods.shift ? k.shifted : k.plain);
            // The expected side is given the unshifted character even when Shift is held, while
            // the browser side is given the shifted one. For Shift+1 that is '1' against "!" with
            // Digit1, and both must come to the same word.
            EXPECT_EQ(browser_key_word(typed, k.code, mods),
                      platform::bios_key_word(HostKey{k.plain}, mods))
                << k.code << " shift " << mods.shift << " ctrl " << mods.ctrl << " alt "
                << mods.alt;
        }
    }
}

// The typed character decides the word where it can: the German z sits on KeyY but gets 0x2C, the
// scan code of the US Z key. With Alt alone the place of the key matters too: Alt with the French
// "&" on Digit1 gives 0x7800, the word of Alt+1, and not that of Alt+7, where a US board has "&".
// With no code at all, Alt+E falls back on the letter.
TEST(BrowserKeys, NamedKeysAndOtherLayouts) {
    const struct {
        const char* what;
        const char* key;
        const char* code;
        Modifiers mods;
        // Scan code in the high byte, character in the low byte: Enter is 0x1C with 0x0D, and F1,
        // which types nothing, is 0x3B with 0. A word of 0 means that the program gets no key.
        std::uint16_t word;
    } cases[] = {
        {"Enter", "Enter", "Enter", {}, 0x1C0D},
        {"keypad Enter", "Enter", "NumpadEnter", {}, 0x1C0D},
        {"Esc", "Escape", "Escape", {}, 0x011B},
        {"Backspace", "Backspace", "Backspace", {}, 0x0E08},
        {"Tab", "Tab", "Tab", {}, 0x0F09},
        {"Shift+Tab", "Tab", "Tab", {.shift = true}, 0x0F00},
        {"F1", "F1", "F1", {}, 0x3B00},
        {"Shift+F1", "F1", "F1", {.shift = true}, 0x5400},
        {"Alt+F10", "F10", "F10", {.alt = true}, 0x7100},
        {"F11 stays the browser's", "F11", "F11", {}, 0},
        {"Up", "ArrowUp", "ArrowUp", {}, 0x4800},
        {"Ctrl+Left", "ArrowLeft", "ArrowLeft", {.ctrl = true}, 0x7300},
        {"PgDn", "PageDown", "PageDown", {}, 0x5100},
        {"Del", "Delete", "Delete", {}, 0x5300},
        {"keypad 7 with Num Lock", "7", "Numpad7", {}, 0x0837},
        {"keypad 7 without Num Lock", "Home", "Numpad7", {}, 0x4700},
        {"keypad *", "*", "NumpadMultiply", {}, 0x092A},
        {"keypad +", "+", "NumpadAdd", {}, 0x0D2B},
        {"Caps Lock a", "A", "KeyA", {}, 0x1E41},
        {"German z (US y key)", "z", "KeyY", {}, 0x2C7A},
        {"German Alt+Z takes the letter on the key", "z", "KeyY", {.alt = true}, 0x2C00},
        {"French Alt+1 takes the key's place", "&", "Digit1", {.alt = true}, 0x7800},
        {"AltGr as Ctrl+Alt types @", "@", "KeyQ", {.ctrl = true, .alt = true}, 0x0340},
        {"Alt+E without a code", "e", "", {.alt = true}, 0x1200},
        {"Shift alone", "Shift", "ShiftLeft", {.shift = true}, 0},
        {"a letter outside ASCII", "\xC3\xA4", "Quote", {}, 0},
        {"a dead key", "Dead", "BracketLeft", {}, 0},
    };
    // Keypad characters take the scan code of the main key that types them: "7" from Numpad7 gives
    // 0x0837, and "*" gives 0x092A, as Shift+8 does. Without Num Lock the same key reports "Home"
    // and gives 0x4700.
    for (const auto& c : cases) {
        EXPECT_EQ(browser_key_word(c.key, c.code, c.mods), c.word) << c.what;
    }
}

// Modifiers must match exactly for copy and paste: Ctrl+Shift+C copies, but without Shift, or with
// Alt added, the chord is left to the program. F5 and F6 keep their meaning with the one modifier
// tried on each.
TEST(BrowserKeys, ThePagesOwnKeys) {
    using platform::web::PageKey;
    const struct {
        const char* what;
        const char* key;
        const char* code;
        Modifiers mods;
        // The value none leaves the key to the program.
        PageKey page;
    } cases[] = {
        {"Ctrl+Shift+C", "C", "KeyC", {.shift = true, .ctrl = true}, PageKey::copy},
        {"Ctrl+Shift+C on a Cyrillic layout",
         "\xD0\xA1",
         "KeyC",
         {.shift = true, .ctrl = true},
         PageKey::copy},
        {"Ctrl+Shift+V", "V", "KeyV", {.shift = true, .ctrl = true}, PageKey::paste},
        {"Shift+Insert", "Insert", "Insert", {.shift = true}, PageKey::paste},
        {"F12", "F12", "F12", {}, PageKey::screenshot},
        {"Ctrl+C is the program's", "c", "KeyC", {.ctrl = true}, PageKey::none},
        {"Ctrl+V is the program's", "v", "KeyV", {.ctrl = true}, PageKey::none},
        {"Insert is the program's", "Insert", "Insert", {}, PageKey::none},
        {"Ctrl+Shift+Insert", "Insert", "Insert", {.shift = true, .ctrl = true}, PageKey::none},
        {"Ctrl+Alt+Shift+C",
         "C",
         "KeyC",
         {.shift = true, .ctrl = true, .alt = true},
         PageKey::none},
        {"Shift+C types a letter", "C", "KeyC", {.shift = true}, PageKey::none},
        {"F6", "F6", "F6", {}, PageKey::focus},
        {"Shift+F6", "F6", "F6", {.shift = true}, PageKey::focus},
        {"F5", "F5", "F5", {}, PageKey::browser},
        {"Ctrl+F5", "F5", "F5", {.ctrl = true}, PageKey::browser},
        {"Ctrl+R", "r", "KeyR", {.ctrl = true}, PageKey::browser},
        {"Ctrl+Shift+R", "R", "KeyR", {.shift = true, .ctrl = true}, PageKey::browser},
        {"Ctrl+L", "l", "KeyL", {.ctrl = true}, PageKey::browser},
        {"Ctrl+L on a Cyrillic layout", "\xD0\xB4", "KeyL", {.ctrl = true}, PageKey::browser},
        {"Alt+D", "d", "KeyD", {.alt = true}, PageKey::browser},
        {"Alt+R is the program's", "r", "KeyR", {.alt = true}, PageKey::none},
        {"Ctrl+D is the program's", "d", "KeyD", {.ctrl = true}, PageKey::none},
        {"Ctrl+Alt+L is the program's", "l", "KeyL", {.ctrl = true, .alt = true}, PageKey::none},
    };
    // On a Cyrillic layout the key text is a two-byte UTF-8 letter, so those two cases pass only
    // if the chord is recognised by its code, KeyC or KeyL.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::web::page_key(c.key, c.code, c.mods), c.page) << c.what;
    }
}

}  // namespace

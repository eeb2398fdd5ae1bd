// SPDX-License-Identifier: MIT
#include "platform/host/shared/key_map.h"

#include <gtest/gtest.h>

#include "ui/key_codes.h"

namespace {

using platform::HostKey;
using platform::Modifiers;
using platform::NamedKey;

// The expected word has the key's scan code in its high byte and the character in its low byte; 0
// means that the combination gives no word.
struct KeyCase {
    const char* what;
    HostKey key;
    Modifiers mods;
    std::uint16_t word;
};

// Modifiers change the halves separately: "a" is 0x1E61, Shift makes the character 0x41 and Alt
// makes it 0, all with scan code 0x1E. Ctrl+H and Backspace share character 8 but differ in scan
// code, 0x23 against 0x0E. Shift+F1 changes the scan code itself, from 0x3B to 0x54.
TEST(KeyMap, HostKeysGiveTheBiosWordsOfAUsKeyboard) {
    const KeyCase cases[] = {
        {"a", {'a'}, {}, 0x1E61},
        {"Shift+A", {'a'}, {.shift = true}, 0x1E41},
        {"Alt+A", {'a'}, {.alt = true}, 0x1E00},
        {"Alt+M", {'m'}, {.alt = true}, 0x3200},
        {"Ctrl+H", {'h'}, {.ctrl = true}, 0x2308},
        {"Ctrl+C", {'c'}, {.ctrl = true}, 0x2E03},
        {"7", {'7'}, {}, 0x0837},
        {"Shift+1", {'1'}, {.shift = true}, 0x0221},
        {"Shift+;", {';'}, {.shift = true}, 0x273A},
        {"space", {' '}, {}, 0x3920},
        {"Enter", {0, NamedKey::enter}, {}, 0x1C0D},
        {"Esc", {0, NamedKey::escape}, {}, 0x011B},
        {"Backspace", {0, NamedKey::backspace}, {}, 0x0E08},
        {"Tab", {0, NamedKey::tab}, {}, 0x0F09},
        {"F1", {0, NamedKey::f1}, {}, 0x3B00},
        {"F10", {0, NamedKey::f10}, {}, 0x4400},
        {"Shift+F1", {0, NamedKey::f1}, {.shift = true}, 0x5400},
        {"Home", {0, NamedKey::home}, {}, 0x4700},
        {"Up", {0, NamedKey::up}, {}, 0x4800},
        {"Left", {0, NamedKey::left}, {}, 0x4B00},
        {"Right", {0, NamedKey::right}, {}, 0x4D00},
        {"Down", {0, NamedKey::down}, {}, 0x5000},
        {"PgDn", {0, NamedKey::page_down}, {}, 0x5100},
        {"Del", {0, NamedKey::del}, {}, 0x5300},
        {"Alt+;", {';'}, {.alt = true}, 0},  // the BIOS gives no word
        {"modifier alone", {}, {.shift = true}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::bios_key_word(c.key, c.mods), c.word) << c.what;
}

// A word with a character gives that character as its code; one without gives 256 plus the scan
// code. Alt+A is 0x1E00, so 256 + 30 = 286, and F1 is 0x3B00, so 256 + 59 = 315. Ctrl+H and
// Backspace both end as 8, since the scan code is dropped.
TEST(KeyMap, KeyCodesOfTheProgram) {
    struct {
        const char* what;
        HostKey key;
        Modifiers mods;
        ui::KeyCode code;
    } cases[] = {
        {"Alt+A", {'a'}, {.alt = true}, 286},   {"Alt+M", {'m'}, {.alt = true}, 306},
        {"Alt+Q", {'q'}, {.alt = true}, 272},   {"Alt+P", {'p'}, {.alt = true}, 281},
        {"Alt+Z", {'z'}, {.alt = true}, 300},   {"F1", {0, NamedKey::f1}, {}, 315},
        {"Ctrl+H", {'h'}, {.ctrl = true}, 8},   {"Backspace", {0, NamedKey::backspace}, {}, 8},
        {"Esc", {0, NamedKey::escape}, {}, 27}, {"Home", {0, NamedKey::home}, {}, 327},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::key_code(platform::bios_key_word(c.key, c.mods)), c.code) << c.what;
    }
}

// The letters form three runs, 272 to 281, 286 to 294 and 300 to 306, checked at both ends. The
// gaps are the codes just outside those runs, and 65 is a plain "A", which must not count as an
// Alt key.
TEST(KeyMap, AltLetterTableFollowsTheKeyboardRows) {
    EXPECT_EQ(ui::alt_letter(272), 'Q');
    EXPECT_EQ(ui::alt_letter(281), 'P');
    EXPECT_EQ(ui::alt_letter(286), 'A');
    EXPECT_EQ(ui::alt_letter(294), 'L');
    EXPECT_EQ(ui::alt_letter(300), 'Z');
    EXPECT_EQ(ui::alt_letter(306), 'M');
    for (ui::KeyCode gap : {271, 282, 285, 295, 299, 307, 65})
        EXPECT_EQ(ui::alt_letter(gap), 0) << gap;
}

// The two cases of W share scan code 0x11 and differ in the character alone, while "?" comes from
// the slash key, 0x35, with Shift. Where char is signed, '\x80' arrives as a negative number and
// must still give 0.
TEST(KeyMap, TypedCharactersUseShiftWhereTheLayoutNeedsIt) {
    EXPECT_EQ(platform::bios_key_word_for_char('W'), 0x1157);
    EXPECT_EQ(platform::bios_key_word_for_char('w'), 0x1177);
    EXPECT_EQ(platform::bios_key_word_for_char('?'), 0x353F);
    EXPECT_EQ(platform::bios_key_word_for_char('\x80'), 0);
}

}  // namespace

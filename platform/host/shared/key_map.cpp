// SPDX-License-Identifier: MIT
#include "platform/host/shared/key_map.h"

#include <cstring>

namespace platform {

namespace {

// Finds BIOS key words in constant tables, with the scan code in the high byte and the character
// in the low byte. Function keys are computed, other named keys come from one table and character
// keys from another, which also serves the lookup by typed character. Alt is tested before Ctrl
// and Ctrl before Shift, so Ctrl+Shift+A gives the same word as Ctrl+A. A result of 0 means that
// there is no word.
struct CharKey {
    char plain;
    char shifted;
    std::uint8_t scan;
    std::uint8_t alt_scan;   // scan code of Alt+key (character 0), 0 when the BIOS gives none
    std::uint8_t ctrl_char;  // character of Ctrl+key, 0 when the BIOS gives none
};

// The character keys of the US layout with their scan codes.
constexpr CharKey kCharKeys[] = {
    {'1', '!', 0x02, 0x78, 0},    {'2', '@', 0x03, 0x79, 0},    {'3', '#', 0x04, 0x7A, 0},
    {'4', '$', 0x05, 0x7B, 0},    {'5', '%', 0x06, 0x7C, 0},    {'6', '^', 0x07, 0x7D, 0x1E},
    {'7', '&', 0x08, 0x7E, 0},    {'8', '*', 0x09, 0x7F, 0},    {'9', '(', 0x0A, 0x80, 0},
    {'0', ')', 0x0B, 0x81, 0},    {'-', '_', 0x0C, 0x82, 0x1F}, {'=', '+', 0x0D, 0x83, 0},
    {'q', 'Q', 0x10, 0x10, 0x11}, {'w', 'W', 0x11, 0x11, 0x17}, {'e', 'E', 0x12, 0x12, 0x05},
    {'r', 'R', 0x13, 0x13, 0x12}, {'t', 'T', 0x14, 0x14, 0x14}, {'y', 'Y', 0x15, 0x15, 0x19},
    {'u', 'U', 0x16, 0x16, 0x15}, {'i', 'I', 0x17, 0x17, 0x09}, {'o', 'O', 0x18, 0x18, 0x0F},
    {'p', 'P', 0x19, 0x19, 0x10}, {'[', '{', 0x1A, 0, 0x1B},    {']', '}', 0x1B, 0, 0x1D},
    {'a', 'A', 0x1E, 0x1E, 0x01}, {'s', 'S', 0x1F, 0x1F, 0x13}, {'d', 'D', 0x20, 0x20, 0x04},
    {'f', 'F', 0x21, 0x21, 0x06}, {'g', 'G', 0x22, 0x22, 0x07}, {'h', 'H', 0x23, 0x23, 0x08},
    {'j', 'J', 0x24, 0x24, 0x0A}, {'k', 'K', 0x25, 0x25, 0x0B}, {'l', 'L', 0x26, 0x26, 0x0C},
    {';', ':', 0x27, 0, 0},       {'\'', '"', 0x28, 0, 0},      {'`', '~', 0x29, 0, 0},
    {'\\', '|', 0x2B, 0, 0x1C},   {'z', 'Z', 0x2C, 0x2C, 0x1A}, {'x', 'X', 0x2D, 0x2D, 0x18},
    {'c', 'C', 0x2E, 0x2E, 0x03}, {'v', 'V', 0x2F, 0x2F, 0x16}, {'b', 'B', 0x30, 0x30, 0x02},
    {'n', 'N', 0x31, 0x31, 0x0E}, {'m', 'M', 0x32, 0x32, 0x0D}, {',', '<', 0x33, 0, 0},
    {'.', '>', 0x34, 0, 0},       {'/', '?', 0x35, 0, 0},       {' ', ' ', 0x39, 0, 0},
};

// A whole word for each modifier state; 0 in a column means the combination gives nothing, as Alt
// does for every key listed here.
struct NamedEntry {
    NamedKey key;
    std::uint16_t plain, shifted, ctrl, alt;
};

// Words of the named keys; the grey cursor keys report character 0 through function 00h.
constexpr NamedEntry kNamedKeys[] = {
    {NamedKey::enter, 0x1C0D, 0x1C0D, 0x1C0A, 0},
    {NamedKey::escape, 0x011B, 0x011B, 0x011B, 0},
    {NamedKey::backspace, 0x0E08, 0x0E08, 0x0E7F, 0},
    {NamedKey::tab, 0x0F09, 0x0F00, 0, 0},
    {NamedKey::home, 0x4700, 0x4700, 0x7700, 0},
    {NamedKey::end, 0x4F00, 0x4F00, 0x7500, 0},
    {NamedKey::up, 0x4800, 0x4800, 0, 0},
    {NamedKey::down, 0x5000, 0x5000, 0, 0},
    {NamedKey::left, 0x4B00, 0x4B00, 0x7300, 0},
    {NamedKey::right, 0x4D00, 0x4D00, 0x7400, 0},
    {NamedKey::page_up, 0x4900, 0x4900, 0x8400, 0},
    {NamedKey::page_down, 0x5100, 0x5100, 0x7600, 0},
    {NamedKey::insert, 0x5200, 0x5200, 0, 0},
    {NamedKey::del, 0x5300, 0x5300, 0, 0},
};

std::uint16_t word(std::uint8_t scan, std::uint8_t character) {
    return static_cast<std::uint16_t>((scan << 8) | character);
}

}  // namespace

std::uint16_t bios_key_word(HostKey key, Modifiers mods) {
    if (key.named >= NamedKey::f1 && key.named <= NamedKey::f10) {
        // Relies on f1 to f10 standing next to each other, in order, in NamedKey.
        const int n = static_cast<int>(key.named) - static_cast<int>(NamedKey::f1);
        // Each modifier has its own run of ten scan codes: Shift+F3 is 0x54 + 2, giving 0x5600,
        // and Alt+F10 is 0x68 + 9, giving 0x7100.
        const std::uint8_t base = mods.alt ? 0x68 : mods.ctrl ? 0x5E : mods.shift ? 0x54 : 0x3B;
        return word(static_cast<std::uint8_t>(base + n), 0);
    }
    if (key.named != NamedKey::none) {
        for (const auto& entry : kNamedKeys) {
            if (entry.key != key.named) continue;
            if (mods.alt) return entry.alt;
            if (mods.ctrl) return entry.ctrl;
            return mods.shift ? entry.shifted : entry.plain;
        }
        return 0;
    }
    for (const auto& k : kCharKeys) {
        // Only the unshifted character is compared, so a capital must arrive as the small letter
        // with Shift; 'A' itself finds nothing here. The empty key's character 0 is in no entry
        // and ends at the final 0.
        if (k.plain != key.character) continue;
        // Alt+1 gives 0x7800, Alt+Q 0x1000 and Alt+[ nothing.
        if (mods.alt) return k.alt_scan ? word(k.alt_scan, 0) : 0;
        if (mods.ctrl) {
            if (k.ctrl_char) return word(k.scan, k.ctrl_char);
            // This key needs a case of its own because a ctrl_char of 0 already means no word in
            // the table; the result is 0x0300.
            return k.plain == '2' ? word(0x03, 0) : 0;  // Ctrl+2 gives the NUL character
        }
        return word(k.scan, static_cast<std::uint8_t>(mods.shift ? k.shifted : k.plain));
    }
    return 0;
}

// Shift is implied by the character: '%' gives 0x0625, the same word as bios_key_word gives for
// '5' with Shift. Characters outside the table, such as a newline, give 0.
std::uint16_t bios_key_word_for_char(char typed) {
    for (const auto& k : kCharKeys) {
        if (typed == k.plain) return word(k.scan, static_cast<std::uint8_t>(k.plain));
        if (typed == k.shifted) return word(k.scan, static_cast<std::uint8_t>(k.shifted));
    }
    return 0;
}

}  // namespace platform

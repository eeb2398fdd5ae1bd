// SPDX-License-Identifier: MIT
// Host keys to BIOS key words (character code low, scan code high), US layout, as the keyboard
// BIOS of a PC reports them. Shared by the window host (keys pressed) and the headless driver
// (keys named in a script), so both give the programs the same words.
#pragma once

#include <cstdint>

namespace platform {

enum class NamedKey : std::uint8_t {
    none,
    enter,
    escape,
    backspace,
    tab,
    home,
    end,
    up,
    down,
    left,
    right,
    page_up,
    page_down,
    insert,
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A key of the keyboard: either the character printed on it unshifted (`a`, `1`, `;`, a blank
// for the space bar) or a named key.
struct HostKey {
    char character = 0;
    NamedKey named = NamedKey::none;
};

// The word the BIOS puts in its buffer for the key with these modifiers, or 0 when the PC gives
// none (a modifier alone, a combination the BIOS ignores).
std::uint16_t bios_key_word(HostKey key, Modifiers mods);

// The word for typing one printable ASCII character (shifted ones through Shift), or 0.
std::uint16_t bios_key_word_for_char(char typed);

}  // namespace platform

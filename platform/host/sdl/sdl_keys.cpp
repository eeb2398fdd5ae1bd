// SPDX-License-Identifier: MIT
#include "platform/host/sdl/sdl_keys.h"

namespace platform::sdl {

namespace {

// Translates an SDL key symbol and its modifier bits into the key and modifiers that the key map
// looks up. The search runs through the named keys, the keypad, the keypad operators, the letters
// and last the other printable ASCII, and the first hit wins. Shift may be changed on the way, so
// the key only makes sense together with the modifiers handed back with it.
struct NamedSym {
    SDL_Keycode sym;
    NamedKey key;
};

constexpr NamedSym kNamed[] = {
    {SDLK_RETURN, NamedKey::enter},
    {SDLK_KP_ENTER, NamedKey::enter},
    {SDLK_ESCAPE, NamedKey::escape},
    {SDLK_BACKSPACE, NamedKey::backspace},
    {SDLK_TAB, NamedKey::tab},
    {SDLK_HOME, NamedKey::home},
    {SDLK_END, NamedKey::end},
    {SDLK_UP, NamedKey::up},
    {SDLK_DOWN, NamedKey::down},
    {SDLK_LEFT, NamedKey::left},
    {SDLK_RIGHT, NamedKey::right},
    {SDLK_PAGEUP, NamedKey::page_up},
    {SDLK_PAGEDOWN, NamedKey::page_down},
    {SDLK_INSERT, NamedKey::insert},
    {SDLK_DELETE, NamedKey::del},
    {SDLK_F1, NamedKey::f1},
    {SDLK_F2, NamedKey::f2},
    {SDLK_F3, NamedKey::f3},
    {SDLK_F4, NamedKey::f4},
    {SDLK_F5, NamedKey::f5},
    {SDLK_F6, NamedKey::f6},
    {SDLK_F7, NamedKey::f7},
    {SDLK_F8, NamedKey::f8},
    {SDLK_F9, NamedKey::f9},
    {SDLK_F10, NamedKey::f10},
};

// The keypad without Num Lock moves the cursor; with it, it types digits.
struct KeypadSym {
    SDL_Keycode sym;
    char digit;
    NamedKey key;
};

constexpr KeypadSym kKeypad[] = {
    {SDLK_KP_0, '0', NamedKey::insert},   {SDLK_KP_1, '1', NamedKey::end},
    {SDLK_KP_2, '2', NamedKey::down},     {SDLK_KP_3, '3', NamedKey::page_down},
    {SDLK_KP_4, '4', NamedKey::left},     {SDLK_KP_5, '5', NamedKey::none},
    {SDLK_KP_6, '6', NamedKey::right},    {SDLK_KP_7, '7', NamedKey::home},
    {SDLK_KP_8, '8', NamedKey::up},       {SDLK_KP_9, '9', NamedKey::page_up},
    {SDLK_KP_PERIOD, '.', NamedKey::del},
};

}  // namespace

// All three flags of mods are overwritten from the event, even when no key is found.
HostKey host_key(const SDL_Keysym& keysym, Modifiers& mods) {
    const Uint16 m = keysym.mod;
    mods.shift = (m & KMOD_SHIFT) != 0;
    mods.ctrl = (m & KMOD_CTRL) != 0;
    mods.alt = (m & KMOD_ALT) != 0;
    for (const auto& n : kNamed) {
        if (n.sym == keysym.sym) return HostKey{0, n.key};
    }
    for (const auto& k : kKeypad) {
        if (k.sym != keysym.sym) continue;
        // Keypad 5 without Num Lock has no cursor meaning: it falls to the next line and gives
        // character 0 with none, the same as an unknown key.
        if (m & KMOD_NUM) return HostKey{k.digit, NamedKey::none};
        return HostKey{0, k.key};
    }
    switch (keysym.sym) {
        case SDLK_KP_DIVIDE:
            return HostKey{'/', NamedKey::none};
        // The key map holds '*' only as the shifted '8', so Shift is forced on; without Ctrl or
        // Alt this gives word 0x092A.
        case SDLK_KP_MULTIPLY:
            mods.shift = true;
            return HostKey{'8', NamedKey::none};
        case SDLK_KP_MINUS:
            return HostKey{'-', NamedKey::none};
        case SDLK_KP_PLUS:
            mods.shift = true;
            return HostKey{'=', NamedKey::none};
        default:
            break;
    }
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
        // Caps Lock inverts Shift for letters alone: Caps with Shift held types a small letter.
        if (m & KMOD_CAPS) mods.shift = !mods.shift;
        return HostKey{static_cast<char>(keysym.sym), NamedKey::none};
    }
    // SDL key codes for keys without a character have a high bit set, so they fail the upper bound
    // and give an empty key.
    if (keysym.sym >= ' ' && keysym.sym < 0x7F)
        return HostKey{static_cast<char>(keysym.sym), NamedKey::none};
    return HostKey{};
}

}  // namespace platform::sdl

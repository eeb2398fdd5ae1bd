// SPDX-License-Identifier: MIT
// The records of the program's constant menu and button tables: a MenuItem is one entry of a
// drop-down list or one button of a dialog, a MenuDef one title of the menu bar with its items.
// The menu bar and the dialogs read them; the shell defines them.
#pragma once

#include <cstdint>

#include "ui/key_codes.h"

namespace ui {

// A menu or button action, and a help function called on F1.
using Action = void (*)();

struct MenuItem {
    const char* text;             // the label
    std::uint16_t hot_key_index;  // index in text of the letter drawn underlined
    Action action;                // called when the item is chosen; may be null
    Action help;                  // called on F1 while the item is selected; may be null
};

struct MenuDef {
    const char* title;            // shown on the bar
    std::uint16_t hot_key_index;  // index in title of the letter that opens the menu with Alt
    std::uint16_t item_count;     // a menu of exactly one item has no drop-down
    const MenuItem* items;
};

// Upper case as menus and dialogs compare letters: only a to z change.
constexpr KeyCode upper_case(KeyCode code) {
    return code >= 'a' && code <= 'z' ? static_cast<KeyCode>(code - 'a' + 'A') : code;
}

// The item's letter: the character of its text at the hot-key index.
constexpr KeyCode item_letter(const MenuItem& item) {
    return static_cast<unsigned char>(item.text[item.hot_key_index]);
}

// The first of `count` items whose letter equals `code`, both in upper case, or -1.
int find_item_by_letter(const MenuItem* items, int count, KeyCode code);

}  // namespace ui

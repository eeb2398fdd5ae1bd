// SPDX-License-Identifier: MIT
// Browser key events to BIOS key words, through the same key map as the window host and the
// headless driver, so that all three give the programs the same word for every key. Used by the
// web host; built natively as well, where its tests run.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/shared/key_map.h"

namespace platform::web {

// The word for a key-down event, given its KeyboardEvent.key (the character typed or the key's
// name), KeyboardEvent.code (the key's place on a US keyboard: "KeyA", "Digit1", "Slash") and the
// modifiers held. A typed character gives the word of the US key that types it, whatever the
// layout; a chord with Ctrl or Alt takes the letter printed on the key, and for other keys the
// key's place. 0 when the PC gives no word (a modifier alone, a key the PC does not have, a
// character outside ASCII), so that the browser may keep the key for itself.
std::uint16_t browser_key_word(std::string_view key, std::string_view code, Modifiers mods);

// The keys that never reach the program. The page's own, as the window's: Ctrl+Shift+C copies the
// screen as text, Ctrl+Shift+V and Shift+Insert paste, F12 saves a screenshot; F6 and Shift+F6
// move the focus between the screen and the line under it. The browser's own, which the page
// leaves to it: F5, Ctrl+R and Ctrl+Shift+R reload, Ctrl+L and Alt+D go to the address bar.
// Letters are taken as browser_key_word takes them in a chord.
enum class PageKey : std::uint8_t { none, copy, paste, screenshot, focus, browser };
PageKey page_key(std::string_view key, std::string_view code, Modifiers mods);

}  // namespace platform::web

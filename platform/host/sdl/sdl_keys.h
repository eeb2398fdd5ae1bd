// SPDX-License-Identifier: MIT
// SDL key events to the host-neutral keys of the key map.
#pragma once

#include <SDL.h>

#include "platform/host/shared/key_map.h"

namespace platform::sdl {

// The key and modifiers of a key-down event; key.character == 0 and key.named == none for keys
// the PC does not know (modifiers alone, media keys).
HostKey host_key(const SDL_Keysym& keysym, Modifiers& mods);

}  // namespace platform::sdl

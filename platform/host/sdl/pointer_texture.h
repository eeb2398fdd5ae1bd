// SPDX-License-Identifier: MIT
// The mouse pointer as a texture the window host draws over the frame.
#pragma once

#include <SDL.h>

#include "platform/host/shared/pointer_bitmap.h"

namespace platform::sdl {

SDL_Texture* make_pointer_texture(SDL_Renderer* renderer);

}  // namespace platform::sdl

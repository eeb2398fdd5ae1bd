// The mouse pointer the window host draws over the frame: the driver's standard arrow, black
// outline and white fill, with its hot spot at the tip.
#pragma once

#include <SDL.h>

namespace platform::sdl {

constexpr int kPointerWidth = 11;
constexpr int kPointerHeight = 16;

SDL_Texture* make_pointer_texture(SDL_Renderer* renderer);

}  // namespace platform::sdl

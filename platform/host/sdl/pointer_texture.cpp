// SPDX-License-Identifier: MIT
#include "platform/host/sdl/pointer_texture.h"

namespace platform::sdl {

SDL_Texture* make_pointer_texture(SDL_Renderer* renderer) {
    Uint32 pixels[kPointerWidth * kPointerHeight];
    for (int y = 0; y < kPointerHeight; ++y) {
        for (int x = 0; x < kPointerWidth; ++x) {
            const char c = kPointerArrow[y][x];
            pixels[y * kPointerWidth + x] = c == 'X' ? 0xFF000000u : c == '.' ? 0xFFFFFFFFu : 0;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          kPointerWidth, kPointerHeight);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels, kPointerWidth * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace platform::sdl

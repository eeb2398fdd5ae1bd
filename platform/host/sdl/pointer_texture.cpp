// SPDX-License-Identifier: MIT
#include "platform/host/sdl/pointer_texture.h"

namespace platform::sdl {

SDL_Texture* make_pointer_texture(SDL_Renderer* renderer) {
    static constexpr PointerPixels pixels = pointer_pixels();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          kPointerWidth, kPointerHeight);
    // The SDL error is left in place for the caller to report.
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(),
                      kPointerWidth * static_cast<int>(sizeof(std::uint32_t)));
    // Makes the copy honour alpha: where a pixel's alpha is zero, the frame beneath stays visible.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace platform::sdl

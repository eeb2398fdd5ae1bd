// SPDX-License-Identifier: MIT
// The two calls of the graphics library the programs make: select video mode 16 (640x350 in 16
// colours) and clear the whole screen to colour 0 with the palette unchanged.
#pragma once

#include <cstdint>

namespace platform::graphics {

constexpr std::int16_t kEgaResColour = 16;

// Returns false when the mode is not one the library knows.
bool set_video_mode(std::int16_t mode);

// Clears page 0 to colour 0 and leaves the adapter in its plain write state.
void clear_screen();

}  // namespace platform::graphics

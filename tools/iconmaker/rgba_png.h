// SPDX-License-Identifier: MIT
// Writes 0xAARRGGBB pixels as an 8-bit RGBA PNG file (the icons need their alpha, which the
// frame shots of the headless host do not have).
#pragma once

#include <cstdint>
#include <vector>

namespace iconmaker {

// Returns false when the file cannot be written. `pixels` holds width x height, line 0 first.
bool write_rgba_png(const char* path, const std::vector<std::uint32_t>& pixels, int width,
                    int height);

}  // namespace iconmaker

// Writes 32-bit frames (0xAARRGGBB) as RGB PNG files: the headless driver's shots and the
// picture tools' previews.
#pragma once

#include <cstdint>

namespace platform {

// Returns false when the file cannot be written.
bool write_png(const char* path, const std::uint32_t* pixels, int width, int height);

}  // namespace platform

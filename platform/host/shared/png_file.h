// SPDX-License-Identifier: MIT
// Writes PNG files of the screen: the headless driver's shots, the picture tools' pictures and
// the window's screenshots. A 16-colour page is written as what it is, 4-bit palette indices
// with a palette, which is far less to compress than 24-bit colour and gives smaller files.
#pragma once

#include <cstdint>

#include "platform/ega_adapter.h"

namespace platform {

// Lines 0-349 of page 0, 640 pixels each, as 4-bit indices with a 16-entry palette of the
// colours the palette registers select. Returns false when the file cannot be written.
bool write_page_png(const char* path, const EgaAdapter& ega);

// The same page in the 4:3 shape a monitor shows it in, 640x480 (page_stretch.h): what the
// window's screenshots are.
bool write_stretched_page_png(const char* path, const EgaAdapter& ega);

// A frame of 32-bit pixels (0xAARRGGBB, alpha ignored): 4-bit indices with a palette of its
// colours in the order they first appear when it has at most 16, 8-bit RGB otherwise. Returns
// false when the file cannot be written.
bool write_png(const char* path, const std::uint32_t* pixels, int width, int height);

}  // namespace platform

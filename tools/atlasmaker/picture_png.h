// SPDX-License-Identifier: MIT
// A tablet picture as the atlas shows it: the PIC file drawn by the program's own loader on the
// emulated EGA, the 640x350 frame stretched to 640x480 (the 4:3 screen it was drawn for) and
// written as a PNG file.
#pragma once

#include "platform/host/shared/page_stretch.h"

namespace atlasmaker {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = platform::kPageLines;
constexpr int kShownWidth = platform::kStretchedWidth;
constexpr int kShownHeight = platform::kStretchedLines;

// Shows `pic_path` on a cleared screen and writes the 4:3 picture to `png_path`, whole or not at
// all. False, with a message on standard error, when the picture cannot be read or fails the
// picture check, or the PNG cannot be written.
bool write_tablet_png(const char* pic_path, const char* png_path);

}  // namespace atlasmaker

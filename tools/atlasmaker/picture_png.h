// A tablet picture as the atlas shows it: the PIC file drawn by the program's own loader on the
// emulated EGA, the 640x350 frame stretched to 640x480 (the 4:3 screen it was drawn for) and
// written as a PNG file.
#pragma once

#include <cstdint>
#include <vector>

namespace atlasmaker {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 350;
constexpr int kShownWidth = 640;
constexpr int kShownHeight = 480;

// `pixels` (width x height, line 0 first) stretched to `to_width` x `to_height` by taking for
// each target pixel the source pixel under its centre, as ImageMagick's point filter does.
std::vector<std::uint32_t> stretch_nearest(const std::vector<std::uint32_t>& pixels, int width,
                                           int height, int to_width, int to_height);

// Shows `pic_path` on a cleared screen and writes the 4:3 picture to `png_path`. False, with a
// message on standard error, when the picture cannot be read or the PNG cannot be written.
bool write_tablet_png(const char* pic_path, const char* png_path);

}  // namespace atlasmaker

#include "tools/atlasmaker/picture_png.h"

#include <cstdio>
#include <cstring>

#include "picture/show_picture.h"
#include "platform/ega_frame.h"
#include "platform/host/png_file.h"
#include "platform/pc.h"

namespace atlasmaker {

std::vector<std::uint32_t> stretch_nearest(const std::vector<std::uint32_t>& pixels, int width,
                                           int height, int to_width, int to_height) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(to_width) * to_height);
    for (int y = 0; y < to_height; ++y) {
        // The source line under the centre of target line y: floor((y + 0.5) * height / to_height).
        const int from_y = static_cast<int>((2L * y + 1) * height / (2L * to_height));
        for (int x = 0; x < to_width; ++x) {
            const int from_x = static_cast<int>((2L * x + 1) * width / (2L * to_width));
            out[static_cast<std::size_t>(y) * to_width + x] =
                pixels[static_cast<std::size_t>(from_y) * width + from_x];
        }
    }
    return out;
}

bool write_tablet_png(const char* pic_path, const char* png_path) {
    std::FILE* probe = std::fopen(pic_path, "rb");
    if (probe == nullptr) {
        std::fprintf(stderr, "atlasmaker: cannot open %s\n", pic_path);
        return false;
    }
    std::fclose(probe);
    std::vector<char> buffer(picture::kPictureWindowBytes);
    if (std::strlen(pic_path) >= buffer.size()) {
        std::fprintf(stderr, "atlasmaker: the file name %s is too long\n", pic_path);
        return false;
    }
    std::strcpy(buffer.data(), pic_path);
    platform::Pc& pc = platform::pc();
    // Setting the mode clears the screen, so nothing of the picture before stays.
    pc.video_bios().set_mode(platform::VideoBios::kModeEga640x350);
    picture::show_picture(buffer.data(), 0);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kFrameWidth) * kFrameHeight);
    platform::convert_frame(pc.ega(), frame.data());
    const std::vector<std::uint32_t> shown =
        stretch_nearest(frame, kFrameWidth, kFrameHeight, kShownWidth, kShownHeight);
    if (!platform::write_png(png_path, shown.data(), kShownWidth, kShownHeight)) {
        std::fprintf(stderr, "atlasmaker: cannot write %s\n", png_path);
        return false;
    }
    return true;
}

}  // namespace atlasmaker

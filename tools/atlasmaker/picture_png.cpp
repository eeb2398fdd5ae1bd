// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/picture_png.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "picture/show_picture.h"
#include "platform/host/shared/png_file.h"
#include "platform/pc.h"

namespace atlasmaker {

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
    // Stretched as the window's screenshots and the guide's pictures are.
    if (!platform::write_stretched_page_png(png_path, pc.ega())) {
        std::fprintf(stderr, "atlasmaker: cannot write %s\n", png_path);
        return false;
    }
    return true;
}

}  // namespace atlasmaker

// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/picture_png.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "picture/show_picture.h"
#include "platform/host/shared/png_file.h"
#include "platform/pc.h"
#include "tools/pic2png/pic_check.h"
#include "tools/tool_files/output_file.h"

namespace atlasmaker {

bool write_tablet_png(const char* pic_path, const char* png_path) {
    const std::string fault = pic2png::pic_file_fault(pic_path);
    if (!fault.empty()) {
        std::fprintf(stderr, "atlasmaker: %s: %s\n", pic_path, fault.c_str());
        return false;
    }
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
    const auto write_png = [&pc](const char* path) {
        return platform::write_stretched_page_png(path, pc.ega());
    };
    if (!tool_files::write_whole_file(png_path, write_png)) {
        std::fprintf(stderr, "atlasmaker: cannot write %s\n", png_path);
        return false;
    }
    return true;
}

}  // namespace atlasmaker

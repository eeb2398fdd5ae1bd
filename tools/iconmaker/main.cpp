// SPDX-License-Identifier: MIT
// iconmaker IN.pic LEFT TOP RIGHT BOTTOM SIZE OUT.png: shows a PIC picture with the program's own
// loader on the emulated EGA, cuts the pixel rectangle LEFT..RIGHT x TOP..BOTTOM out of it and
// writes it as a SIZE x SIZE icon (see icon_scaler.h). The build makes the desktop icons with it
// from the splash picture.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "picture/show_picture.h"
#include "platform/ega_frame.h"
#include "platform/pc.h"
#include "tools/iconmaker/icon_scaler.h"
#include "tools/iconmaker/rgba_png.h"
#include "tools/pic2png/pic_check.h"
#include "tools/tool_files/output_file.h"

namespace {

constexpr int kLargestIcon = 1024;

bool read_number(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using platform::EgaAdapter;
    iconmaker::PixelRect rect{};
    int size = 0;
    if (argc != 8 || !read_number(argv[2], 0, EgaAdapter::kWidth - 1, rect.left) ||
        !read_number(argv[3], 0, EgaAdapter::kVisibleLines - 1, rect.top) ||
        !read_number(argv[4], rect.left, EgaAdapter::kWidth - 1, rect.right) ||
        !read_number(argv[5], rect.top, EgaAdapter::kVisibleLines - 1, rect.bottom) ||
        !read_number(argv[6], 1, kLargestIcon, size)) {
        std::fprintf(stderr,
                     "usage: iconmaker IN.pic LEFT TOP RIGHT BOTTOM SIZE OUT.png\n"
                     "  (a rectangle of the 640x350 picture, an icon of 1 to %d pixels)\n",
                     kLargestIcon);
        return 2;
    }
    const char* in = argv[1];
    const char* out = argv[7];
    const std::string fault = pic2png::pic_file_fault(in);
    if (!fault.empty()) {
        std::fprintf(stderr, "iconmaker: %s: %s\n", in, fault.c_str());
        return 1;
    }
    std::vector<char> name(picture::kPictureWindowBytes);
    if (std::strlen(in) >= name.size()) {
        std::fprintf(stderr, "iconmaker: the file name is too long\n");
        return 1;
    }
    std::strcpy(name.data(), in);

    platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
    picture::show_picture(name.data(), 0);
    std::vector<platform::Rgb32> frame(EgaAdapter::kWidth * EgaAdapter::kVisibleLines);
    platform::convert_frame(platform::pc().ega(), frame.data());
    const std::vector<std::uint32_t> icon = iconmaker::scale_to_icon(frame.data(), rect, size);
    const auto write_icon = [&](const char* path) {
        return iconmaker::write_rgba_png(path, icon, size, size);
    };
    if (!tool_files::write_whole_file(out, write_icon)) {
        std::fprintf(stderr, "iconmaker: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

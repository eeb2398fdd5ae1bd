// SPDX-License-Identifier: MIT
// pic2png IN.pic OUT.png: shows a PIC picture with the program's own loader on the emulated EGA
// (page 0 of a freshly cleared screen) and writes the 640x350 result as a PNG file of 4-bit
// palette indices with the picture's palette. A missing, unreadable, empty, truncated or foreign
// file gives a message naming it and the reason, and exit status 1; the PNG is written whole or
// not at all.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "picture/show_picture.h"
#include "platform/host/shared/png_file.h"
#include "platform/pc.h"
#include "tools/pic2png/pic_check.h"
#include "tools/tool_files/output_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pic2png IN.pic OUT.png\n");
        return 2;
    }
    const char* in = argv[1];
    const char* out = argv[2];
    const std::string fault = pic2png::pic_file_fault(in);
    if (!fault.empty()) {
        std::fprintf(stderr, "pic2png: %s: %s\n", in, fault.c_str());
        return 1;
    }
    std::vector<char> buffer(picture::kPictureWindowBytes);
    if (std::strlen(in) >= buffer.size()) {
        std::fprintf(stderr, "pic2png: the file name is too long\n");
        return 1;
    }
    std::strcpy(buffer.data(), in);

    platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
    picture::show_picture(buffer.data(), 0);
    const auto write_png = [](const char* path) {
        return platform::write_page_png(path, platform::pc().ega());
    };
    if (!tool_files::write_whole_file(out, write_png)) {
        std::fprintf(stderr, "pic2png: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

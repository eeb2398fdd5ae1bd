// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/picture_png.h"

#include <cstdio>
#include <string>

#include "platform/host/shared/png_file.h"
#include "platform/pc.h"
#include "tools/shared_picture/shown_picture.h"
#include "tools/tool_files/output_file.h"

namespace atlasmaker {

// Draws the PIC file on the one emulated machine that platform::pc() returns, then reads the frame
// back from its EGA as the PNG is written. The drawing therefore has to succeed first, and nothing
// else may draw between the two steps.
bool write_tablet_png(const char* pic_path, const char* png_path) {
    const std::string fault = shared_picture::show_pic_file(pic_path);
    if (!fault.empty()) {
        std::fprintf(stderr, "atlasmaker: %s: %s\n", pic_path, fault.c_str());
        return false;
    }
    platform::Pc& pc = platform::pc();
    // Stretched as the window's screenshots and the guide's pictures are.
    const auto write_png = [&pc](const char* path) {
        // The path comes from write_whole_file and need not be png_path.
        return platform::write_stretched_page_png(path, pc.ega());
    };
    if (!tool_files::write_whole_file(png_path, write_png)) {
        std::fprintf(stderr, "atlasmaker: cannot write %s\n", png_path);
        return false;
    }
    return true;
}

}  // namespace atlasmaker

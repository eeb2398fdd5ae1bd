// SPDX-License-Identifier: MIT
// picmaker SPIRIT_TXT OUTDIR: draws the splash picture and the four tablet pictures on the
// emulated EGA and writes them as b_cross.pic, air.pic, water.pic, fire.pic and earth.pic into
// OUTDIR. The build runs it whenever the tablet file or the drawing code changes.
#include <cstdio>
#include <string>
#include <vector>

#include "picture/pic_writer.h"
#include "platform/text_file.h"
#include "tablet/tablet_file.h"
#include "tools/picmaker/picture_page.h"
#include "tools/picmaker/splash_picture.h"
#include "tools/picmaker/tablet_picture.h"

namespace {

constexpr std::size_t kTabletTextBytes = 4096;

bool write_page(const std::string& dir, const char* file_name) {
    const std::string path = dir + "/" + file_name;
    if (picture::write_pic(path.c_str(), picmaker::capture_page())) return true;
    std::fprintf(stderr, "picmaker: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picmaker SPIRIT_TXT OUTDIR\n");
        return 2;
    }
    std::vector<char> text(kTabletTextBytes);
    const auto length = platform::read_text_file(argv[1], text.data(), text.size());
    if (!length) {
        std::fprintf(stderr, "picmaker: cannot open %s\n", argv[1]);
        return 1;
    }
    const std::string_view tablet_text(text.data(), *length);
    const std::string dir = argv[2];

    picmaker::draw_splash_picture();
    if (!write_page(dir, "b_cross.pic")) return 1;
    for (const picmaker::TabletInfo& tablet : picmaker::kTablets) {
        // A section the program would refuse stops the build rather than giving a picture with
        // missing squares.
        buffers::TabletGrid letters{};
        const tablet::SectionResult read =
            tablet::read_tablet_section(tablet_text, tablet.key, letters);
        if (read.fault != tablet::SectionFault::none) {
            char message[80];
            tablet::describe_section_fault(read, tablet.name, message, sizeof message);
            std::fprintf(stderr, "picmaker: %s: %s\n", argv[1], message);
            return 1;
        }
        picmaker::draw_tablet_picture(tablet, letters);
        if (!write_page(dir, tablet.picture_file)) return 1;
    }
    return 0;
}

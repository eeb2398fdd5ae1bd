// SPDX-License-Identifier: MIT
// picmaker SPIRIT_TXT OUTDIR: draws the splash picture and the four tablet pictures on the
// emulated EGA and writes them as b_cross.pic, air.pic, water.pic, fire.pic and earth.pic into
// OUTDIR. The build runs it whenever the tablet file or the drawing code changes. A tablet file
// that is missing, unreadable, empty or longer than the program reads of it stops it
// with a message; each picture is written whole or not at all.
#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "buffers/shared_buffers.h"
#include "picture/pic_writer.h"
#include "tablet/tablet_file.h"
#include "tools/picmaker/picture_page.h"
#include "tools/picmaker/splash_picture.h"
#include "tools/picmaker/tablet_picture.h"
#include "tools/tool_files/input_file.h"
#include "tools/tool_files/output_file.h"
#include "tools/tool_files/tablet_section.h"
#include "tools/tool_files/tool_command_line.h"

namespace {

// At most what the program reads of the tablet file into its buffer.
constexpr std::size_t kTabletTextBytes = buffers::kSpiritTextBytes;

bool write_page(const std::string& dir, const char* file_name) {
    const std::string path = dir + "/" + file_name;
    const picture::PlanarImage page = picmaker::capture_page();
    const auto write = [&page](const char* temporary) {
        return picture::write_pic(temporary, page);
    };
    if (tool_files::write_whole_file(path, write)) return true;
    std::fprintf(stderr, "picmaker: cannot write %s\n", path.c_str());
    return false;
}

constexpr platform::CommandDescription kCommand{
    .program = "picmaker",
    .usage = "[OPTION]... SPIRIT_TXT OUTDIR",
    .summary =
        "Draws the splash picture and the four tablets' pictures from SPIRIT_TXT and writes\n"
        "them as PIC files into OUTDIR.",
    .least_operands = 2,
    .most_operands = 2,
};

}  // namespace

int main(int argc, char** argv) {
    const tool_files::ToolOperands command = tool_files::read_tool_operands(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    const char* const spirit_txt = command.operands[0];
    std::string tablet_text;
    const std::string fault =
        tool_files::read_text_input(spirit_txt, kTabletTextBytes, kTabletTextBytes, tablet_text);
    if (!fault.empty()) {
        std::fprintf(stderr, "picmaker: %s: %s\n", spirit_txt, fault.c_str());
        return 1;
    }
    const std::string dir = command.operands[1];

    // A section the program would refuse stops the build, before any picture is written, rather
    // than giving a picture with missing squares.
    std::array<buffers::TabletGrid, std::size(picmaker::kTablets)> letters{};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const picmaker::TabletInfo& tablet = picmaker::kTablets[i];
        const tablet::SectionResult read =
            tablet::read_tablet_section(tablet_text, tablet.key, letters[i]);
        if (read.fault != tablet::SectionFault::none) {
            std::fprintf(stderr, "picmaker: %s: %s\n", spirit_txt,
                         tool_files::section_fault_text(read, tablet.name).c_str());
            return 1;
        }
    }

    picmaker::draw_splash_picture();
    if (!write_page(dir, "b_cross.pic")) return 1;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        picmaker::draw_tablet_picture(picmaker::kTablets[i], letters[i]);
        if (!write_page(dir, picmaker::kTablets[i].picture_file)) return 1;
    }
    return 0;
}

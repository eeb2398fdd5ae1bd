// SPDX-License-Identifier: MIT
// pic2png [OPTION]... IN.pic OUT.png: shows a PIC picture with the program's own loader on the
// emulated EGA (page 0 of a freshly cleared screen) and writes the 640x350 result as a PNG file of
// 4-bit palette indices with the picture's palette. A missing, unreadable, empty, truncated or
// foreign file gives a message naming it and the reason, and exit status 1; the PNG is written
// whole or not at all.
#include <cstdio>
#include <string>

#include "platform/command_line.h"
#include "platform/host/shared/png_file.h"
#include "platform/pc.h"
#include "tools/pic2png/shown_picture.h"
#include "tools/tool_files/output_file.h"

namespace {

constexpr platform::CommandDescription kCommand{
    .program = "pic2png",
    .usage = "[OPTION]... IN.pic OUT.png",
    .summary =
        "Shows the PC Paint picture IN.pic as veldran does and saves the 640x350 screen as\n"
        "the PNG file OUT.png.",
    .manual = "pic2png",
    .least_operands = 2,
    .most_operands = 2,
};

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine command = platform::read_command_line(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    // Each operand is one of argv's own strings, ended by its zero.
    const char* in = command.operands[0].data();
    const char* out = command.operands[1].data();
    const std::string fault = pic2png::show_pic_file(in);
    if (!fault.empty()) {
        std::fprintf(stderr, "pic2png: %s: %s\n", in, fault.c_str());
        return 1;
    }
    const auto write_png = [](const char* path) {
        return platform::write_page_png(path, platform::pc().ega());
    };
    if (!tool_files::write_whole_file(out, write_png)) {
        std::fprintf(stderr, "pic2png: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

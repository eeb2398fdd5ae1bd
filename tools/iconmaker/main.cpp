// SPDX-License-Identifier: MIT
// iconmaker IN.pic LEFT TOP RIGHT BOTTOM SIZE OUT.png: shows a PIC picture with the program's own
// loader on the emulated EGA, cuts the pixel rectangle LEFT..RIGHT x TOP..BOTTOM out of it and
// writes it as a SIZE x SIZE icon (see icon_scaler.h). The build makes the desktop icons with it
// from the splash picture.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/pc.h"
#include "tools/iconmaker/icon_scaler.h"
#include "tools/iconmaker/rgba_png.h"
#include "tools/shared_picture/shown_picture.h"
#include "tools/tool_files/output_file.h"
#include "tools/tool_files/tool_command_line.h"

namespace {

constexpr int kLargestIcon = 1024;

constexpr platform::CommandDescription kCommand{
    .program = "iconmaker",
    .usage = "[OPTION]... IN.pic LEFT TOP RIGHT BOTTOM SIZE OUT.png",
    .summary =
        "Cuts the pixel rectangle LEFT..RIGHT x TOP..BOTTOM out of the picture IN.pic as\n"
        "veldran shows it and writes it as a SIZE x SIZE icon OUT.png.",
    .least_operands = 7,
    .most_operands = 7,
};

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
    const tool_files::ToolOperands command = tool_files::read_tool_operands(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    const std::vector<const char*>& args = command.operands;
    iconmaker::PixelRect rect{};
    int size = 0;
    if (!read_number(args[1], 0, EgaAdapter::kWidth - 1, rect.left) ||
        !read_number(args[2], 0, EgaAdapter::kVisibleLines - 1, rect.top) ||
        !read_number(args[3], rect.left, EgaAdapter::kWidth - 1, rect.right) ||
        !read_number(args[4], rect.top, EgaAdapter::kVisibleLines - 1, rect.bottom) ||
        !read_number(args[5], 1, kLargestIcon, size)) {
        platform::print_usage(kCommand, stderr);
        std::fprintf(stderr, "  (a rectangle of the 640x350 picture, an icon of 1 to %d pixels)\n",
                     kLargestIcon);
        return platform::kUsageStatus;
    }
    const char* in = args[0];
    const char* out = args[6];
    const std::string fault = shared_picture::show_pic_file(in);
    if (!fault.empty()) {
        std::fprintf(stderr, "iconmaker: %s: %s\n", in, fault.c_str());
        return 1;
    }
    const std::vector<platform::Rgb32> frame = shared_picture::shown_frame();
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

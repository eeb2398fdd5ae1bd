// SPDX-License-Identifier: MIT
// pic2png [OPTION]... IN.pic OUT.png: shows a PIC picture with the program's own loader on the
// emulated EGA (page 0 of a freshly cleared screen) and writes the 640x350 result as a PNG file of
// 4-bit palette indices with the picture's palette. A missing, truncated or foreign file gives a
// message and exit status 1.
#include <cstdio>
#include <cstring>
#include <vector>

#include "picture/show_picture.h"
#include "platform/command_line.h"
#include "platform/host/shared/png_file.h"
#include "platform/pc.h"
#include "tools/pic2png/pic_check.h"

namespace {

constexpr platform::CommandDescription kCommand{
    .program = "pic2png",
    .usage = "[OPTION]... IN.pic OUT.png",
    .summary =
        "Shows the PC Paint picture IN.pic as veldran does and saves the 640x350 screen as\n"
        "the PNG file OUT.png.",
    .manual = "pic2png",
};

// Far more than any 640x350 picture of four planes takes, packed or not.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The file's bytes, up to one more than kMaxFileBytes, read a piece at a time so that a small
// file costs little.
bool read_file(const char* path, std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    constexpr std::size_t kPiece = 1 << 16;
    bytes.clear();
    while (bytes.size() <= kMaxFileBytes) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kPiece);
        const std::size_t got = std::fread(bytes.data() + had, 1, kPiece, file);
        bytes.resize(had + got);
        if (got < kPiece) break;
    }
    std::fclose(file);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine command = platform::read_command_line(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    if (command.operands.size() != 2) {
        platform::print_usage(kCommand, stderr);
        return platform::kUsageStatus;
    }
    // Each operand is one of argv's own strings, ended by its zero.
    const char* in = command.operands[0].data();
    const char* out = command.operands[1].data();
    std::vector<std::uint8_t> bytes;
    if (!read_file(in, bytes)) {
        std::fprintf(stderr, "pic2png: cannot open %s\n", in);
        return 1;
    }
    if (bytes.size() > kMaxFileBytes) {
        std::fprintf(stderr, "pic2png: %s: too large for a 640x350 PIC picture\n", in);
        return 1;
    }
    const std::string fault = pic2png::pic_fault(bytes);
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
    if (!platform::write_page_png(out, platform::pc().ega())) {
        std::fprintf(stderr, "pic2png: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

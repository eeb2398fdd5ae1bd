// SPDX-License-Identifier: MIT
// pic2png [OPTION]... IN.pic OUT.png: shows a PIC picture with the program's own loader on the
// emulated EGA (page 0 of a freshly cleared screen) and writes the 640x350 result as a PNG file of
// 4-bit palette indices with the picture's palette. A missing, unreadable, empty, truncated or
// foreign file gives a message naming it and the reason, and exit status 1; the PNG is written
// whole or not at all. "-" is standard input for IN.pic and standard output for OUT.png.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/command_line.h"
#include "platform/host/shared/png_file.h"
#include "platform/pc.h"
#include "tools/shared_picture/shown_picture.h"
#include "tools/tool_files/output_file.h"

namespace {

constexpr platform::CommandDescription kCommand{
    .program = "pic2png",
    .usage = "[OPTION]... IN.pic OUT.png",
    .summary =
        "Shows the PC Paint picture IN.pic as veldran does and saves the 640x350 screen as\n"
        "the PNG file OUT.png (\"-\": standard input or output).",
    .manual = "pic2png",
    .least_operands = 2,
    .most_operands = 2,
};

// Standard input copied into a temporary file (the loader reads a regular file, as the program
// does), whose path is returned; empty when it cannot be made. The caller removes it.
// It is made in the system's folder for temporary files (TMPDIR, else /tmp).
std::string standard_input_file() {
    std::error_code error;
    std::string path = (std::filesystem::temp_directory_path(error) / "pic2png-XXXXXX").string();
    if (error) return {};
    const int fd = mkstemp(path.data());
    if (fd < 0) return {};
    char buffer[65536];
    bool copied = true;
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin);
        if (got > 0 && write(fd, buffer, got) != static_cast<ssize_t>(got)) copied = false;
        if (got < sizeof buffer) break;
    }
    if (std::ferror(stdin)) copied = false;
    if (close(fd) != 0 || !copied) {
        std::remove(path.c_str());
        return {};
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine command = platform::read_command_line(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    // Each operand is one of argv's own strings, ended by its zero.
    const bool from_stdin = command.operands[0] == "-";
    const bool to_stdout = command.operands[1] == "-";
    const std::string in = from_stdin ? standard_input_file() : command.operands[0].data();
    const char* in_name = from_stdin ? "standard input" : in.c_str();
    if (in.empty()) {
        std::fprintf(stderr, "pic2png: cannot read standard input\n");
        return 1;
    }
    const std::string fault = shared_picture::show_pic_file(in.c_str());
    if (from_stdin) std::remove(in.c_str());
    if (!fault.empty()) {
        std::fprintf(stderr, "pic2png: %s: %s\n", in_name, fault.c_str());
        return 1;
    }
    const auto write_png = [](const char* path) {
        return platform::write_page_png(path, platform::pc().ega());
    };
    // Standard output cannot be written whole or not at all: it gets the bytes as they come.
    const bool written = to_stdout
                             ? write_png("/dev/stdout")
                             : tool_files::write_whole_file(command.operands[1].data(), write_png);
    if (!written) {
        std::fprintf(stderr, "pic2png: cannot write %s\n",
                     to_stdout ? "standard output" : command.operands[1].data());
        return 1;
    }
    return 0;
}

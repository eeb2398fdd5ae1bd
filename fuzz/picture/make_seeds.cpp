// SPDX-License-Identifier: MIT
// picture_fuzz_seeds DIR: the loader's seed corpus, small pictures made by the PIC writer and a
// few hand-made files for the loader's corner cases (fewer than four blocks, a long run, a
// 16-bit count of 0, a run past its block, a file that ends inside a block).
#include <cstdio>
#include <string>
#include <vector>

#include "picture/pic_writer.h"
#include "platform/ega_adapter.h"
#include "tools/tool_files/tool_command_line.h"

namespace {

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// Every pixel of line y has colour line_colour(y).
picture::PlanarImage striped(int (*line_colour)(int)) {
    picture::PlanarImage image;
    for (int p = 0; p < 4; ++p) {
        image.planes[p].assign(350 * 80, 0);
        for (int y = 1; y < 350; ++y) {
            if (line_colour(y) & (1 << p)) {
                for (int x = 0; x < 80; ++x) image.planes[p][y * 80 + x] = 0xFF;
            }
        }
    }
    image.palette = platform::EgaAdapter::kDefaultPalette;
    return image;
}

std::vector<std::uint8_t> hand_made(std::uint16_t blocks, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> bytes = {0x34, 0x12, 0x80, 0x02, 0x5E, 0x01, 0,  0, 0,
                                       0,    0x31, 0xFF, 'G',  3,    0,    16, 0};
    for (std::uint8_t value : platform::EgaAdapter::kDefaultPalette) bytes.push_back(value);
    bytes.push_back(static_cast<std::uint8_t>(blocks & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(blocks >> 8));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

constexpr platform::CommandDescription kCommand{
    .program = "picture_fuzz_seeds",
    .usage = "[OPTION]... DIR",
    .summary = "Writes the PIC loader's seed corpus into DIR.",
    .least_operands = 1,
    .most_operands = 1,
};

}  // namespace

int main(int argc, char** argv) {
    const tool_files::ToolOperands command = tool_files::read_tool_operands(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    const std::string dir = command.operands[0];
    const auto flat = picture::encode_pic(striped([](int) { return 1; }), 1);
    const auto bands = picture::encode_pic(striped([](int y) { return y / 22; }), 4);
    // Three literals; a run of 238 cut at 2; one literal.
    const std::vector<std::uint8_t> three_blocks = {
        8, 0, 3, 0, 0xEE, 1, 2, 3, 8, 0, 2, 0, 0xEE, 0xEE, 0xEE, 0x77, 6, 0, 1, 0, 0xEE, 0x42};
    std::vector<std::uint8_t> cut = bands;
    cut.resize(cut.size() / 2);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> seeds = {
        {"flat.pic", flat},
        {"bands.pic", bands},
        {"cut.pic", cut},
        {"three_blocks.pic", hand_made(3, three_blocks)},
        {"long_run.pic", hand_made(1, {11, 0, 0x2D, 1, 0xEE, 0xEE, 0, 0x2C, 1, 0x77, 0x55})},
        {"zero_count.pic", hand_made(2, {11, 0, 2, 0, 0xEE, 0xEE, 0, 0, 0, 0x77, 0x55})},
        {"cut_run.pic", hand_made(8, {8, 0, 5, 0, 0xEE, 0xEE, 10, 0xAA, 6, 0, 1, 0, 0xEE, 0xBB})},
    };
    for (const auto& [name, bytes] : seeds) {
        if (!write_file(dir + "/" + name, bytes)) {
            std::fprintf(stderr, "picture_fuzz_seeds: cannot write %s/%s\n", dir.c_str(), name);
            return 1;
        }
    }
    return 0;
}

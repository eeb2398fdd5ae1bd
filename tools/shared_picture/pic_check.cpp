// SPDX-License-Identifier: MIT
// Walks the header and the chain of blocks by their packed lengths.
#include "tools/shared_picture/pic_check.h"

#include "picture/pic_format.h"
#include "tools/tool_files/input_file.h"

namespace shared_picture {

namespace {

// Judges a PIC file by its structure and returns the first fault found. Fixed header fields are
// compared with the one accepted format, then the blocks are followed by packed length up to the
// stored count. The size tests stand before the reads they protect, so their order matters. Packed
// data is not decoded, and bytes after the last block are ignored.
std::uint16_t word_at(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Low byte first: 0x34 0x12 gives 0x1234. The caller makes sure that at + 1 is inside.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::string pic_fault(const std::vector<std::uint8_t>& bytes) {
    using namespace picture;
    // Stands before the length test so that a short file of another kind is reported as no PIC
    // rather than as truncated.
    if (bytes.size() >= 2 && word_at(bytes, kIdentificationOffset) != kIdentification) {
        return "not a PIC picture (it does not start with the identification 0x1234)";
    }
    if (bytes.size() < kFirstBlockOffset) {
        return "truncated: " + std::to_string(bytes.size()) +
               " bytes, too few for the header, palette and block count";
    }
    const unsigned width = word_at(bytes, kWidthOffset);
    const unsigned height = word_at(bytes, kHeightOffset);
    if (width != kWidth || height != kHeight) {
        return "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
               "; only 640x350 pictures can be shown";
    }
    if (bytes[kPlaneInfoOffset] != kFourPlanesOfOneBit) {
        return "the plane layout is not four planes of one bit";
    }
    if (word_at(bytes, kPaletteSizeOffset) != kPaletteBytes) {
        return "the palette is not 16 EGA palette register values";
    }
    const unsigned blocks = word_at(bytes, kBlockCountOffset);
    if (blocks == 0) return "the picture is stored unpacked, which cannot be shown";
    std::size_t at = kFirstBlockOffset;
    for (unsigned block = 1; block <= blocks; ++block) {
        const std::string which =
            "block " + std::to_string(block) + " of " + std::to_string(blocks);
        if (at + kBlockHeaderBytes > bytes.size()) return "truncated in the header of " + which;
        const std::size_t packed = word_at(bytes, at);
        // The packed length includes the block's own header: a block at 100 with length 40 puts
        // the next at 140. A length of 0 would keep the walk on the same block.
        if (packed < kBlockHeaderBytes) return which + " has a packed length below 5";
        if (at + packed > bytes.size()) return "truncated in " + which;
        at += packed;
    }
    return {};
}

std::string pic_file_fault(const char* path) {
    std::string bytes;
    std::string fault = tool_files::read_input_file(path, kMaxPicFileBytes, bytes);
    if (!fault.empty()) return fault;
    // The read has already refused an empty file.
    return pic_fault(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace shared_picture

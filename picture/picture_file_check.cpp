// SPDX-License-Identifier: MIT
#include "picture/picture_file_check.h"

#include <array>
#include <cstdint>

#include "picture/pic_format.h"
#include "picture/piece_reader.h"
#include "picture/show_picture.h"
#include "platform/dos_file.h"

namespace picture {

namespace {

PictureFileState walk_blocks(PieceReader& in) {
    std::uint16_t block_count = 0;
    if (!in.skip(kBlockCountOffset) || !in.take_word(block_count)) {
        return PictureFileState::too_short;
    }
    // The planes' blocks as show_picture hands them out: B = N / 4 to a plane, each block a
    // plane of its own when N < 4, later blocks to planes past the fourth, which show nothing.
    const int blocks_per_plane = block_count / kPlaneCount;
    std::array<std::uint64_t, kPlaneCount> filled{};
    int plane = 0;
    int budget = blocks_per_plane;
    for (int block = 0; block < block_count && plane < kPlaneCount; ++block) {
        std::uint16_t packed = 0, unpacked = 0;
        std::uint8_t marker = 0;
        if (!in.take_word(packed) || !in.take_word(unpacked) || !in.take(marker)) break;
        // A packed length shorter than the header gives no way to the next block.
        if (packed < kBlockHeaderBytes || !in.skip(packed - kBlockHeaderBytes)) break;
        filled[plane] += unpacked != 0 ? unpacked : std::uint64_t{1} << 32;
        --budget;
        if (budget <= 0) {
            ++plane;
            budget = blocks_per_plane;
        }
    }
    for (const std::uint64_t bytes : filled) {
        if (bytes < kPlaneBytes) return PictureFileState::planes_short;
    }
    return PictureFileState::readable;
}

}  // namespace

// The walk reads through the whole buffer, a shipped picture in one piece; the picture is then
// read again from its start through the loader's own window.
PictureFileState show_whole_picture(char* buffer, std::size_t buffer_bytes, std::uint16_t page) {
    const int handle = platform::dos_open_read(buffer);
    if (handle == platform::kNoFile) return PictureFileState::cannot_open;
    PieceReader in(handle, buffer, buffer_bytes);
    PictureFileState state = walk_blocks(in);
    if (state == PictureFileState::readable && platform::dos_seek(handle, 0)) {
        show_open_picture(handle, buffer, page);
    }
    platform::dos_close(handle);
    return state;
}

}  // namespace picture

// SPDX-License-Identifier: MIT
// Shows a PIC file: the piece reader takes the file through the caller's window, the block
// decoder expands each block, and the plane writer puts the expanded bytes into the display
// planes. The bytes of a plane are staged in memory as they are decoded and go into display
// memory with the adapter's span copy once the plane is done, rather than byte by byte as they
// are decoded; one byte stands for 8 pixels of one plane, so there is no per-pixel work.
#include "picture/show_picture.h"

#include <array>

#include "picture/block_decoder.h"
#include "picture/pic_format.h"
#include "picture/piece_reader.h"
#include "picture/plane_writer.h"
#include "platform/dos_file.h"
#include "platform/pc.h"

namespace picture {

namespace {

using platform::EgaAdapter;

constexpr std::uint16_t kPage1Start = 0x8000;

// Palette, block count, then the blocks: B = N / 4 to a plane, later blocks to no plane.
void draw_picture(PieceReader& in, EgaAdapter& ega, std::uint16_t page_start) {
    if (!in.skip(kHeaderBytes)) return;
    std::array<std::uint8_t, kPaletteBytes + 1> palette{};  // the last byte is the border
    for (std::size_t i = 0; i < kPaletteBytes; ++i) {
        if (!in.take(palette[i])) return;
    }
    platform::VideoBios& bios = platform::pc().video_bios();
    bios.set_all_palette(palette.data());
    bios.set_border(0);

    std::uint16_t block_count = 0;
    if (!in.take_word(block_count)) return;
    const int blocks_per_plane = block_count / kPlaneCount;

    // Plain byte writes: each byte replaces the 8 bits at its offset in the enabled plane.
    ega.write_graphics(EgaAdapter::kGcBitMask, 0xFF);
    ega.write_graphics(EgaAdapter::kGcMode, 0x00);
    ega.write_graphics(EgaAdapter::kGcDataRotate, 0x00);
    ega.write_graphics(EgaAdapter::kGcSetReset, 0x00);
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x00);

    static PlaneStaging staging;
    PlaneWriter out(ega, page_start, staging);
    int plane = 0;
    out.start_plane(plane);
    int budget = blocks_per_plane;
    for (int block = 0; block < block_count; ++block) {
        if (decode_block(in, out) == BlockEnd::file_ended) break;
        --budget;
        if (budget <= 0 && block + 1 < block_count) {
            out.start_plane(++plane);
            budget = blocks_per_plane;
        }
    }
    out.finish();
}

void restore_write_state(EgaAdapter& ega) {
    ega.write_graphics(EgaAdapter::kGcBitMask, 0xFF);
    ega.write_graphics(EgaAdapter::kGcMode, 0x00);
    ega.write_graphics(EgaAdapter::kGcDataRotate, 0x00);
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x00);
    ega.write_sequencer(EgaAdapter::kSeqMapMask, 0xFF);
}

}  // namespace

void show_picture(char* buffer, std::uint16_t page) {
    const int handle = platform::dos_open_read(buffer);
    if (handle == platform::kNoFile) return;
    show_open_picture(handle, buffer, page);
    platform::dos_close(handle);
}

void show_open_picture(int handle, char* window, std::uint16_t page) {
    const std::uint16_t page_start = page != 0 ? kPage1Start : 0;
    EgaAdapter& ega = platform::pc().ega();
    PieceReader in(handle, window, kPictureWindowBytes);
    draw_picture(in, ega, page_start);
    restore_write_state(ega);
}

}  // namespace picture

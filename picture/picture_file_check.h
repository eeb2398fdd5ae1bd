// SPDX-License-Identifier: MIT
// A look at a picture file before it is shown: show_picture reports nothing, and draws as much of
// a cut file as it holds, so a caller that must tell the user about a picture that cannot be
// shown whole, and show nothing of it, asks here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace picture {

enum class PictureFileState {
    readable,      // opens, holds the header, the palette and the block count, and its blocks
                   // fill the four planes
    cannot_open,   // nothing is shown
    too_short,     // ends inside the header
    planes_short,  // its blocks, as far as the file holds them whole, leave a plane short
};

// `buffer` (`buffer_bytes` long, at least kPictureWindowBytes) holds the zero-terminated file
// name on entry and becomes the read window, so the name is overwritten. Opens the file and walks
// it to its end: the bytes before the first block, then each block's header, skipping its packed
// bytes by the block's packed length (nothing is decoded). Each plane counts as filled by the
// unpacked lengths of the whole blocks show_picture gives it. A readable file is then shown as
// show_picture shows it, read again from its start through the same opening of the file; any
// other file changes nothing on the screen. Closes the file again.
PictureFileState show_whole_picture(char* buffer, std::size_t buffer_bytes, std::uint16_t page);

}  // namespace picture

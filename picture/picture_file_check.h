// SPDX-License-Identifier: MIT
// A look at a picture file before it is shown: show_picture reports nothing, so a caller that must
// tell the user about a picture that cannot be shown asks here first.
#pragma once

namespace picture {

enum class PictureFileState {
    readable,     // opens and holds the header, the palette and the block count
    cannot_open,  // show_picture changes nothing
    too_short,    // ends inside the header: show_picture draws nothing
};

// Opens `name` for reading, reads the bytes before the first block, and closes it again.
PictureFileState check_picture_file(const char* name);

}  // namespace picture

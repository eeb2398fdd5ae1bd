// SPDX-License-Identifier: MIT
#include "picture/picture_file_check.h"

#include "picture/pic_format.h"
#include "platform/dos_file.h"

namespace picture {

// Reads the 35 bytes before the first block and closes the file before judging the count, so
// exactly 35 bytes is readable; the values in them are not checked.
PictureFileState check_picture_file(const char* name) {
    const int handle = platform::dos_open_read(name);
    if (handle == platform::kNoFile) return PictureFileState::cannot_open;
    unsigned char header[kFirstBlockOffset];
    const std::size_t got = platform::dos_read(handle, header, sizeof header);
    platform::dos_close(handle);
    return got < sizeof header ? PictureFileState::too_short : PictureFileState::readable;
}

}  // namespace picture

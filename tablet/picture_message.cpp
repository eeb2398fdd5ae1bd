// SPDX-License-Identifier: MIT
#include "tablet/picture_message.h"

#include <cstdio>

namespace tablet {

// Writes the message for one file state through a single switch, cut to `out_bytes` by snprintf.
// Both short states share one wording, and a state without a case would leave `out` unwritten.
void describe_picture_fault(picture::PictureFileState state, const char* file, char* out,
                            std::size_t out_bytes) {
    // Even the empty message needs one byte for its terminator.
    if (out_bytes == 0) return;
    switch (state) {
        case picture::PictureFileState::readable:
            out[0] = '\0';
            break;
        case picture::PictureFileState::cannot_open:
            std::snprintf(out, out_bytes, "%s missing", file);
            break;
        case picture::PictureFileState::too_short:
        case picture::PictureFileState::planes_short:
            std::snprintf(out, out_bytes, "%s broken", file);
            break;
    }
}

}  // namespace tablet

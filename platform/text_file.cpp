// SPDX-License-Identifier: MIT
// DOS text-mode reading over a binary POSIX stream.
#include "platform/text_file.h"

#include <cstdio>

namespace platform {

// Translates the file chunk by chunk as a small state machine whose only memory between bytes is a
// held CR. That flag outlives a chunk, so a CR LF pair split across two reads still becomes one
// LF.
std::optional<std::size_t> read_text_file(const char* path, char* buffer, std::size_t max_bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return std::nullopt;

    std::size_t stored = 0;
    bool pending_cr = false;  // a CR was read and is held until we know whether LF follows
    unsigned char chunk[4096];
    bool ended = false;
    while (!ended && stored < max_bytes) {
        std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got == 0) break;
        for (std::size_t i = 0; i < got && stored < max_bytes; ++i) {
            unsigned char byte = chunk[i];
            if (pending_cr) {
                pending_cr = false;
                if (byte == '\n') {
                    buffer[stored++] = '\n';
                    continue;
                }
                // The held CR was a lone one, so it is stored before the current byte is looked
                // at: CR CR LF comes out as CR LF.
                buffer[stored++] = '\r';
                // That CR may have taken the last free byte.
                if (stored == max_bytes) break;
            }
            if (byte == 0x1A) {
                ended = true;
                break;
            }
            if (byte == '\r') {
                pending_cr = true;
                continue;
            }
            buffer[stored++] = static_cast<char>(byte);
        }
    }
    // A CR at the very end of the file has no byte after it to release it.
    if (pending_cr && stored < max_bytes) buffer[stored++] = '\r';
    if (std::ferror(file) && stored == 0) stored = 0;
    std::fclose(file);
    return stored;
}

}  // namespace platform

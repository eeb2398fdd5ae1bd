// SPDX-License-Identifier: MIT
#include "picture/piece_reader.h"

#include "platform/dos_file.h"

namespace picture {

// Skips by taking stretches of the window, refilled between them, so a count may span several
// pieces; on false, the bytes before the end stay taken.
bool PieceReader::skip(std::size_t count) {
    while (count > 0) {
        const std::uint8_t* bytes = nullptr;
        const std::size_t available = untaken(bytes);
        if (available == 0) return false;
        const std::size_t taken = available < count ? available : count;
        take_bytes(taken);
        count -= taken;
    }
    return true;
}

bool PieceReader::refill() {
    // The constructor sets these equal, so the first call gets past this and reads.
    if (filled_ < window_bytes_) return false;
    filled_ = platform::dos_read(handle_, window_, window_bytes_);
    next_ = 0;
    return filled_ != 0;
}

}  // namespace picture

// SPDX-License-Identifier: MIT
// In-memory console bytes.
#include "platform/console/memory_channel.h"

#include <algorithm>
#include <cstring>

namespace platform {

// A chunk size of 0 is raised to 1, because TextConsole takes a read of 0 bytes as the end of
// input.
MemoryChannel::MemoryChannel(std::string_view input, std::size_t chunk_bytes)
    : input_(input), chunk_bytes_(std::max<std::size_t>(chunk_bytes, 1)) {}

std::size_t MemoryChannel::read(InputMode, char* buffer, std::size_t capacity) {
    // With 10 bytes of input, chunks of 4 and ample capacity, successive reads return 4, 4, 2 and
    // then 0.
    std::size_t count = std::min({capacity, chunk_bytes_, input_.size() - next_});
    if (count > 0) std::memcpy(buffer, input_.data() + next_, count);
    next_ += count;
    return count;
}

bool MemoryChannel::write(const char* bytes, std::size_t count) {
    output_.append(bytes, count);
    return true;
}

}  // namespace platform

// SPDX-License-Identifier: MIT
// A ByteChannel over memory: input from a byte string, output collected into another. Lets tests
// and fuzz targets run dictsearch's command loop in-process.
#pragma once

#include <string>
#include <string_view>

#include "platform/console/byte_channel.h"

namespace platform {

class MemoryChannel final : public ByteChannel {
public:
    // `input` is handed out in pieces of at most `chunk_bytes`, as a pipe may deliver it.
    explicit MemoryChannel(std::string_view input, std::size_t chunk_bytes = 4096);

    std::size_t read(InputMode mode, char* buffer, std::size_t capacity) override;
    bool write(const char* bytes, std::size_t count) override;

    const std::string& output() const { return output_; }

private:
    std::string input_;
    std::size_t next_ = 0;
    std::size_t chunk_bytes_;
    std::string output_;
};

}  // namespace platform

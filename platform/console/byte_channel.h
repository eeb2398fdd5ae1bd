// SPDX-License-Identifier: MIT
// The byte channel under a TextConsole: the process's standard handles, or memory in tests.
#pragma once

#include <cstddef>

namespace platform {

// How the console is reading: a single key without echo, or a line as the terminal gives it.
enum class InputMode { key, line };

class ByteChannel {
public:
    virtual ~ByteChannel() = default;

    // Waits for input and stores 1 to `capacity` bytes in `buffer`; returns how many, or 0 once
    // input has ended. In key mode a terminal is raw and silent for the read.
    virtual std::size_t read(InputMode mode, char* buffer, std::size_t capacity) = 0;

    // Writes all `count` bytes; false when the output has been closed.
    virtual bool write(const char* bytes, std::size_t count) = 0;
};

}  // namespace platform

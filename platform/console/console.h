// SPDX-License-Identifier: MIT
// The console as dictsearch sees it: text out, single keys and lines in. The program's command
// loop takes a Console, so it runs the same over standard input and output (TextConsole over a
// StandardChannel) and in memory (over a MemoryChannel) in tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

class Console {
public:
    virtual ~Console() = default;

    // Writes `text`; every LF goes out as CR LF. Output is held until the next read or flush.
    virtual void write(std::string_view text) = 0;

    // Sends all held output.
    virtual void flush() = 0;

    // Flushes, then waits for one key without echo. Nothing once input has ended (or output has
    // been closed, since nobody is left to answer).
    virtual std::optional<unsigned char> read_key() = 0;

    // Flushes, then reads a line up to an LF, a CR LF or a lone CR, none of which is stored, and
    // stores its first `max_chars` bytes in `buffer`; the rest of a longer line is read and
    // dropped. Stops early at the end of input. Returns the number of bytes stored; no
    // terminator is added.
    virtual std::size_t read_line(char* buffer, std::size_t max_chars) = 0;
};

}  // namespace platform

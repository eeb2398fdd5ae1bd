// SPDX-License-Identifier: MIT
// The process's standard input and output as a ByteChannel. When standard input is a terminal it
// is put in raw no-echo mode only while a single key is awaited, has its own mode for lines, and
// otherwise that mode without output translation, so that the bytes written reach the caller as
// they are; it is given back its own mode at exit, also when SIGINT, SIGTERM or SIGHUP ends the
// program. A pipe or socket is read as bytes come. SIGPIPE is ignored, so a closed output shows
// as a failed write.
//
// An idle limit ends a session whose caller has gone quiet or has stopped reading: when a read has
// waited that long for a byte, the channel writes its farewell, and when output has waited that
// long to be taken (the farewell's too), the rest is given up. From then on reads report the end
// of input and writes fail, so the program winds down as after a hang-up, printing nothing more.
#pragma once

#include <string_view>

#include "platform/console/byte_channel.h"

namespace platform {

struct IdleLimit {
    int milliseconds = 0;       // how long a read or a write waits; 0 waits for ever
    std::string_view farewell;  // the bytes written, as they are, when the limit is reached
};

// Why the idle limit ended a session.
enum class IdleEnding {
    none,             // it did not: the session ended by itself
    quiet_caller,     // no byte arrived for the limit, and the farewell was written
    stopped_reading,  // output, or the farewell, could not be written for the limit
};

class StandardChannel final : public ByteChannel {
public:
    explicit StandardChannel(IdleLimit idle_limit = {});
    ~StandardChannel() override;

    StandardChannel(const StandardChannel&) = delete;
    StandardChannel& operator=(const StandardChannel&) = delete;

    std::size_t read(InputMode mode, char* buffer, std::size_t capacity) override;
    bool write(const char* bytes, std::size_t count) override;

    IdleEnding idle_ending() const { return idle_ending_; }

private:
    std::size_t read_some(char* buffer, std::size_t capacity);
    // Writes all `count` bytes, within the idle limit when one is set; false when the output has
    // been closed or, with idle_ending_ then stopped_reading, when it waited past the limit.
    bool write_all(const char* bytes, std::size_t count);

    IdleLimit idle_limit_;
    bool terminal_ = false;
    bool idle_limit_reached_ = false;
    IdleEnding idle_ending_ = IdleEnding::none;
};

}  // namespace platform

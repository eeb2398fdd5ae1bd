// SPDX-License-Identifier: MIT
// The process's standard input and output as a ByteChannel. When standard input is a terminal it
// is put in raw no-echo mode only while a single key is awaited, has its own mode for lines, and
// otherwise that mode without output translation, so that the bytes written reach the caller as
// they are; it is given back its own mode at exit, also when SIGINT, SIGTERM or SIGHUP ends the
// program. A pipe or socket is read as bytes come. SIGPIPE is ignored, so a closed output shows
// as a failed write.
//
// An idle limit ends a session whose caller has neither sent a byte nor taken one for that long:
// at a read the channel then writes its farewell, and in a write (the farewell's too) the rest is
// given up. What the caller has taken is read from the kernel's count of output bytes still
// queued, looked at every half second while a write or, with output queued, a read waits; so a
// slow reader is served, and a caller who takes nothing is ended within about half a second of
// the limit. From then on reads report the end of input and writes fail, so the program winds
// down as after a hang-up, printing nothing more.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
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

// How the kernel counts the bytes written to a descriptor that its reader has not taken yet.
enum class QueuedCount {
    none,          // no count (a file, or a descriptor of another kind)
    pipe,          // exactly (FIONREAD)
    socket,        // a network socket: bytes the other end's system has not acknowledged
                   // (SIOCOUTQ), so bytes held in the other end's receive buffer count as taken
    local_socket,  // a local socket (SIOCOUTQ): falls only once the reader has taken the whole of
                   // a piece written, and counts each piece with the kernel's own overhead
    terminal,      // TIOCOUTQ: a serial line's output queue; always 0 on a pseudo-terminal
};

QueuedCount queued_count_of(int fd);

// The kernel's count for `fd`, or nothing when it has none.
std::optional<int> queued_bytes(int fd, QueuedCount kind);

// The bytes a write to a local socket gives the kernel at a time when an idle limit is set: a
// reader taking one byte in a second shows progress every few seconds.
constexpr std::size_t kLocalSocketPieceBytes = 8;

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
    using Clock = std::chrono::steady_clock;

    std::size_t read_some(char* buffer, std::size_t capacity);
    // Writes all `count` bytes, within the idle limit when one is set; false when the output has
    // been closed or, with idle_ending_ then stopped_reading, when the caller has taken nothing
    // for the limit.
    bool write_all(const char* bytes, std::size_t count);
    bool put_all(const char* bytes, std::size_t count, std::size_t piece_bytes);
    // Reads the count of output still queued and counts a fall since the last look, or a piece
    // `accepted` where the count tells nothing, as the caller's activity.
    void look_at_output(bool accepted);
    Clock::time_point idle_deadline() const;

    IdleLimit idle_limit_;
    QueuedCount output_count_;
    std::optional<int> last_queued_;
    Clock::time_point last_activity_;  // when a byte last arrived or was seen taken
    bool terminal_ = false;
    bool idle_limit_reached_ = false;
    IdleEnding idle_ending_ = IdleEnding::none;
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// POSIX file descriptors 0 and 1 with termios and poll. The terminal's own mode is kept in static
// storage so that the signal handler, which may run at any time, can give it back before the
// signal's default action ends the process.
//
// A write with an idle limit stays a plain blocking write, since standard output may be a pipe, a
// socket or a terminal shared with other processes, whose mode is not ours to change. An interval
// timer interrupts the write (SIGALRM without SA_RESTART) every kLookMs, so that the count of
// bytes still queued is looked at that often while the write waits; an alarm that comes just
// before the write starts is followed by one that interrupts it.
#include "platform/console/standard_channel.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

termios own_mode;
// The terminal's own mode without output translation: the console ends its lines with CR LF
// itself, which a terminal's LF to CR LF would make CR CR LF. In force whenever the program may
// write, so that a caller on a terminal gets the bytes a caller on a socket gets.
termios output_mode;
volatile std::sig_atomic_t own_mode_left = 0;

void use_mode(const termios& mode) {
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    own_mode_left = &mode != &own_mode;
}

void restore_own_mode() {
    if (own_mode_left) use_mode(own_mode);
}

void on_ending_signal(int signal_number) {
    restore_own_mode();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void install_ending_handlers() {
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
}

// Raw for one key: no line editing, no echo, CR kept as CR (the console ends lines itself), one
// byte at a time. The interrupt keys keep the terminal's own setting, so Ctrl-C ends the program
// at a key wait as it does at a line.
termios raw_key_mode(const termios& mode) {
    termios raw = mode;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | IEXTEN));
    raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR | IXON | ISTRIP));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

enum class Wait { ready, timed_out, failed };

// Waits until `fd` is ready for `events` (or has hung up), for at most `timeout_ms` milliseconds,
// or for ever when it is negative. Signals that interrupt the wait do not lengthen it.
Wait wait_for(int fd, short events, int timeout_ms) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    pollfd entry{fd, events, 0};
    for (;;) {
        int left = -1;
        if (timeout_ms >= 0) {
            auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            left = static_cast<int>(std::max<std::chrono::milliseconds::rep>(rest.count(), 0));
        }
        int ready = poll(&entry, 1, left);
        if (ready > 0) return Wait::ready;
        if (ready == 0) return Wait::timed_out;
        if (errno != EINTR) return Wait::failed;
    }
}

using Clock = std::chrono::steady_clock;

constexpr int kLookMs = 500;

void on_alarm(int) {}

// SIGALRM interrupts a blocking write instead of ending the process or restarting the call.
void install_alarm_handler() {
    struct sigaction action {};
    action.sa_handler = on_alarm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGALRM, &action, nullptr);
}

// Interrupts the calls that follow every `every_ms` milliseconds, or no more for 0.
void set_alarm(int every_ms) {
    timeval value{};
    value.tv_sec = static_cast<time_t>(every_ms / 1000);
    value.tv_usec = static_cast<suseconds_t>((every_ms % 1000) * 1000);
    itimerval timer{value, value};
    setitimer(ITIMER_REAL, &timer, nullptr);
}

int milliseconds_until(Clock::time_point when) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(rest.count(), 0));
}

}  // namespace

QueuedCount queued_count_of(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return QueuedCount::none;
    if (S_ISSOCK(status.st_mode)) {
        int domain = 0;
        socklen_t size = sizeof domain;
        if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &size) == 0 && domain == AF_UNIX) {
            return QueuedCount::local_socket;
        }
        return QueuedCount::socket;
    }
    if (S_ISFIFO(status.st_mode)) return QueuedCount::pipe;
    if (isatty(fd)) return QueuedCount::terminal;
    return QueuedCount::none;
}

std::optional<int> queued_bytes(int fd, QueuedCount kind) {
    unsigned long request = 0;
    if (kind == QueuedCount::socket || kind == QueuedCount::local_socket) request = SIOCOUTQ;
    if (kind == QueuedCount::terminal) request = TIOCOUTQ;
    if (kind == QueuedCount::pipe) request = FIONREAD;
    if (request == 0) return std::nullopt;
    int count = 0;
    const int result = ioctl(fd, request, &count);
    if (result != 0 || count < 0) return std::nullopt;
    return count;
}

StandardChannel::StandardChannel(IdleLimit idle_limit)
    : idle_limit_(idle_limit),
      output_count_(queued_count_of(STDOUT_FILENO)),
      last_activity_(Clock::now()) {
    std::signal(SIGPIPE, SIG_IGN);
    if (idle_limit_.milliseconds > 0) install_alarm_handler();
    terminal_ = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &own_mode) == 0;
    if (!terminal_) return;
    install_ending_handlers();
    output_mode = own_mode;
    output_mode.c_oflag &= static_cast<tcflag_t>(~OPOST);
    use_mode(output_mode);
}

StandardChannel::~StandardChannel() { restore_own_mode(); }

// A line is read in the terminal's own mode, which edits and echoes it (its Enter as CR LF); a
// key in raw mode. Between reads the output mode is back.
std::size_t StandardChannel::read(InputMode mode, char* buffer, std::size_t capacity) {
    if (!terminal_) return read_some(buffer, capacity);
    std::size_t got = 0;
    if (mode == InputMode::line) {
        use_mode(own_mode);
        got = read_some(buffer, capacity);
    } else {
        const termios raw = raw_key_mode(output_mode);
        use_mode(raw);
        got = read_some(buffer, 1);
    }
    use_mode(output_mode);
    return got;
}

StandardChannel::Clock::time_point StandardChannel::idle_deadline() const {
    return last_activity_ + std::chrono::milliseconds(idle_limit_.milliseconds);
}

void StandardChannel::look_at_output(bool accepted) {
    const std::optional<int> queued = queued_bytes(STDOUT_FILENO, output_count_);
    // Bytes accepted with no rise in the count mean bytes taken: a piece taken and the next one
    // written between two looks leave a local socket's count as it was. Where no count can be
    // had, or a pseudo-terminal's is always 0, a piece accepted is the only sign there is.
    const bool taken = queued && last_queued_
                           ? *queued < *last_queued_ || (accepted && *queued <= *last_queued_)
                           : accepted;
    if (taken) last_activity_ = Clock::now();
    last_queued_ = queued;
}

std::size_t StandardChannel::read_some(char* buffer, std::size_t capacity) {
    const bool limited = idle_limit_.milliseconds > 0;
    for (;;) {
        if (idle_limit_reached_) return 0;
        if (limited) {
            // Output still queued is looked at while the read waits: a caller taking it is
            // reading, not quiet.
            const bool look = last_queued_.value_or(0) > 0;
            const int left = milliseconds_until(idle_deadline());
            const Wait waited =
                left == 0 ? Wait::timed_out
                          : wait_for(STDIN_FILENO, POLLIN, look ? std::min(left, kLookMs) : left);
            if (waited == Wait::failed) return 0;
            if (waited == Wait::timed_out) {
                if (look) look_at_output(false);
                if (Clock::now() < idle_deadline()) continue;
                if (terminal_) use_mode(output_mode);
                if (write_all(idle_limit_.farewell.data(), idle_limit_.farewell.size())) {
                    idle_ending_ = IdleEnding::quiet_caller;
                    // A telnet server may drop what is left on the terminal as soon as its
                    // program ends; a moment's wait lets it pass the farewell on.
                    if (isatty(STDOUT_FILENO)) usleep(500000);
                }
                idle_limit_reached_ = true;
                return 0;
            }
        }
        ssize_t got = ::read(STDIN_FILENO, buffer, capacity);
        if (got > 0) {
            last_activity_ = Clock::now();
            return static_cast<std::size_t>(got);
        }
        if (got == 0) return 0;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (limited || wait_for(STDIN_FILENO, POLLIN, -1) == Wait::ready) continue;
        }
        return 0;  // any other read error ends the input
    }
}

bool StandardChannel::write(const char* bytes, std::size_t count) {
    return !idle_limit_reached_ && write_all(bytes, count);
}

bool StandardChannel::write_all(const char* bytes, std::size_t count) {
    const bool limited = idle_limit_.milliseconds > 0;
    // On a local socket the count falls only once the caller has taken the whole of a piece
    // written, so pieces there are short enough for a slow reader's progress to show.
    const std::size_t piece_bytes =
        limited && output_count_ == QueuedCount::local_socket ? kLocalSocketPieceBytes : count;
    if (limited) set_alarm(kLookMs);
    const bool written = put_all(bytes, count, piece_bytes);
    if (limited) set_alarm(0);
    return written;
}

bool StandardChannel::put_all(const char* bytes, std::size_t count, std::size_t piece_bytes) {
    const bool limited = idle_limit_.milliseconds > 0;
    while (count > 0) {
        const std::size_t piece = std::min(count, piece_bytes);
        const ssize_t put = ::write(STDOUT_FILENO, bytes, piece);
        const int error = errno;
        if (put > 0) {
            bytes += put;
            count -= static_cast<std::size_t>(put);
        }
        if (limited) {
            look_at_output(put > 0);
            // Only a write that had to wait (cut short by the alarm, or refused for now) can find
            // the caller idle: a piece taken whole went out at once.
            const bool waited = put < 0 || static_cast<std::size_t>(put) < piece;
            if (waited && count > 0 && Clock::now() >= idle_deadline()) {
                idle_ending_ = IdleEnding::stopped_reading;
                idle_limit_reached_ = true;
                return false;
            }
        }
        if (put > 0 || (put < 0 && error == EINTR)) continue;
        if (put < 0 && (error == EAGAIN || error == EWOULDBLOCK)) {
            const int wait_ms =
                limited ? std::min(kLookMs, milliseconds_until(idle_deadline())) : -1;
            if (wait_for(STDOUT_FILENO, POLLOUT, wait_ms) != Wait::failed) continue;
        }
        return false;  // EPIPE, a hung-up terminal or any other failure: nobody is listening
    }
    return true;
}

}  // namespace platform

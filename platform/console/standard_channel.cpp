// SPDX-License-Identifier: MIT
// POSIX file descriptors 0 and 1 with termios and poll. The terminal's own mode is kept in static
// storage so that the signal handler, which may run at any time, can give it back before the
// signal's default action ends the process.
//
// A write with an idle limit stays a plain blocking write, since standard output may be a pipe, a
// socket or a terminal shared with other processes, whose mode is not ours to change. An interval
// timer interrupts the write (SIGALRM without SA_RESTART) once the limit has passed, and again
// every kAlarmRepeatMs after it, so that an alarm that comes just before the write starts is
// followed by one that interrupts it.
#include "platform/console/standard_channel.h"

#include <poll.h>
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

constexpr int kAlarmRepeatMs = 50;

void on_alarm(int) {}

// SIGALRM interrupts a blocking write instead of ending the process or restarting the call.
void install_alarm_handler() {
    struct sigaction action {};
    action.sa_handler = on_alarm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGALRM, &action, nullptr);
}

void set_alarm(std::chrono::milliseconds first, std::chrono::milliseconds repeat) {
    auto to_timeval = [](std::chrono::milliseconds ms) {
        timeval value{};
        value.tv_sec = static_cast<time_t>(ms.count() / 1000);
        value.tv_usec = static_cast<suseconds_t>((ms.count() % 1000) * 1000);
        return value;
    };
    itimerval timer{to_timeval(repeat), to_timeval(first)};
    setitimer(ITIMER_REAL, &timer, nullptr);
}

enum class Put { written, closed, timed_out };

// Writes all `count` bytes to standard output, waiting at most `limit_ms` for each piece the
// output takes; a piece taken in time starts the wait afresh. A negative limit waits for ever.
Put put_all(const char* bytes, std::size_t count, int limit_ms) {
    const std::chrono::milliseconds limit(limit_ms);
    Clock::time_point deadline = Clock::now() + limit;
    while (count > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (limit_ms >= 0 && left.count() <= 0) return Put::timed_out;
        if (limit_ms >= 0) set_alarm(left, std::chrono::milliseconds(kAlarmRepeatMs));
        ssize_t put = ::write(STDOUT_FILENO, bytes, count);
        const int error = errno;
        if (limit_ms >= 0) set_alarm(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        if (put > 0) {
            bytes += put;
            count -= static_cast<std::size_t>(put);
            // A piece cut short by the alarm is followed by the check above.
            if (Clock::now() < deadline) deadline = Clock::now() + limit;
            continue;
        }
        if (put < 0 && error == EINTR) continue;
        if (put < 0 && (error == EAGAIN || error == EWOULDBLOCK)) {
            const int wait_ms =
                limit_ms >= 0 ? static_cast<int>(std::max<long>(left.count(), 0)) : -1;
            const Wait waited = wait_for(STDOUT_FILENO, POLLOUT, wait_ms);
            if (waited == Wait::ready) continue;
            if (waited == Wait::timed_out) return Put::timed_out;
        }
        return Put::closed;  // EPIPE, a hung-up terminal or any other failure: nobody is listening
    }
    return Put::written;
}

}  // namespace

StandardChannel::StandardChannel(IdleLimit idle_limit) : idle_limit_(idle_limit) {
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

std::size_t StandardChannel::read_some(char* buffer, std::size_t capacity) {
    int limit = idle_limit_.milliseconds > 0 ? idle_limit_.milliseconds : -1;
    for (;;) {
        if (idle_limit_reached_) return 0;
        if (limit > 0) {
            Wait waited = wait_for(STDIN_FILENO, POLLIN, limit);
            if (waited == Wait::failed) return 0;
            if (waited == Wait::timed_out) {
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
        if (got > 0) return static_cast<std::size_t>(got);
        if (got == 0) return 0;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (limit > 0 || wait_for(STDIN_FILENO, POLLIN, -1) == Wait::ready) continue;
        }
        return 0;  // any other read error ends the input
    }
}

bool StandardChannel::write(const char* bytes, std::size_t count) {
    return !idle_limit_reached_ && write_all(bytes, count);
}

bool StandardChannel::write_all(const char* bytes, std::size_t count) {
    const int limit = idle_limit_.milliseconds > 0 ? idle_limit_.milliseconds : -1;
    const Put put = put_all(bytes, count, limit);
    if (put == Put::timed_out) {
        idle_ending_ = IdleEnding::stopped_reading;
        idle_limit_reached_ = true;
    }
    return put == Put::written;
}

}  // namespace platform

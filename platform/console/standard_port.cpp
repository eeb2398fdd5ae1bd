// POSIX file descriptors 0 and 1 with termios. The terminal's own mode is kept in static storage
// so that the signal handler, which may run during a key wait, can give it back before the
// signal's default action ends the process.
#include "platform/console/standard_port.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

termios own_mode;
volatile std::sig_atomic_t raw_in_force = 0;

void restore_own_mode() {
    if (raw_in_force) {
        tcsetattr(STDIN_FILENO, TCSANOW, &own_mode);
        raw_in_force = 0;
    }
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
// at a key wait as it does at a line; output settings stay the terminal's own too.
termios raw_key_mode(const termios& mode) {
    termios raw = mode;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | IEXTEN));
    raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR | IXON | ISTRIP));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

bool wait_for(int fd, short events) {
    pollfd entry{fd, events, 0};
    for (;;) {
        int ready = poll(&entry, 1, -1);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

std::size_t read_some(char* buffer, std::size_t capacity) {
    for (;;) {
        ssize_t got = ::read(STDIN_FILENO, buffer, capacity);
        if (got > 0) return static_cast<std::size_t>(got);
        if (got == 0) return 0;
        if (errno == EINTR) continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_for(STDIN_FILENO, POLLIN)) continue;
        return 0;  // any other read error ends the input
    }
}

}  // namespace

StandardPort::StandardPort() {
    std::signal(SIGPIPE, SIG_IGN);
    terminal_ = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &own_mode) == 0;
    if (terminal_) install_ending_handlers();
}

StandardPort::~StandardPort() { restore_own_mode(); }

std::size_t StandardPort::read(InputMode mode, char* buffer, std::size_t capacity) {
    if (!terminal_ || mode == InputMode::line) return read_some(buffer, capacity);
    termios raw = raw_key_mode(own_mode);
    raw_in_force = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    std::size_t got = read_some(buffer, 1);
    restore_own_mode();
    return got;
}

bool StandardPort::write(const char* bytes, std::size_t count) {
    while (count > 0) {
        ssize_t put = ::write(STDOUT_FILENO, bytes, count);
        if (put > 0) {
            bytes += put;
            count -= static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
            wait_for(STDOUT_FILENO, POLLOUT)) {
            continue;
        }
        return false;  // EPIPE, a hung-up terminal or any other failure: nobody is listening
    }
    return true;
}

}  // namespace platform

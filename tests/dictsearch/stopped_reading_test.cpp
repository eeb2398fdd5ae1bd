// SPDX-License-Identifier: MIT
// A caller who sends searches and then reads slowly, or not at all, over each link a served
// dictsearch may have: a socket pair, a TCP connection, a pipe and a pseudo-terminal. With an idle
// limit a caller who takes nothing is ended; one who takes its output byte by byte is served where
// the kernel's count of queued bytes shows it. Every wait here only stops a hang: how soon an end
// comes is measured in bench/dictsearch/.
// What the program tells the system log is caught where the system's log socket would be: the
// program runs in mount and user namespaces of its own, with a socket of the test's bound over
// /dev/log (the log's part is skipped where the system allows no such namespaces).
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/standard_channel.h"
#include "tests/dictsearch/process_run.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kDictionary = "TEST DICTIONARY\r\nBITOM\tFIRE\t.194\r\n";

// The exit status of a child that could not put the test's socket in the log's place.
constexpr int kNoLogNamespace = 125;

// The longest any wait here lasts: long past every limit, only so that a fault cannot hang.
constexpr int kGuardSeconds = 30;

bool write_text(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// In the child: a user and mount namespace in which `log_socket` stands at /dev/log, on a /dev of
// its own. Returns false when the system refuses any step.
bool put_log_socket_in_place(const std::string& log_socket) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!write_text("/proc/self/setgroups", "deny") ||
        !write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return false;
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", "/dev", "tmpfs", 0, nullptr) != 0) {
        return false;
    }
    const int placeholder = open("/dev/log", O_CREAT | O_WRONLY, 0666);
    if (placeholder < 0) return false;
    close(placeholder);
    return mount(log_socket.c_str(), "/dev/log", nullptr, MS_BIND, nullptr) == 0;
}

enum class Link { socket_pair, tcp, pipe, terminal };

const char* name_of(Link link) {
    switch (link) {
        case Link::socket_pair:
            return "socket pair";
        case Link::tcp:
            return "TCP";
        case Link::pipe:
            return "pipe";
        case Link::terminal:
            return "pseudo-terminal";
    }
    return "";
}

constexpr Link kLinks[] = {Link::socket_pair, Link::tcp, Link::pipe, Link::terminal};

// The two sides of a link: the program's input and output descriptors, and the caller's. A
// socket's buffers are made as small as the system allows, so that a caller who reads nothing
// fills them after a few answers.
struct Ends {
    int program_in = -1;
    int program_out = -1;
    int caller_send = -1;
    int caller_receive = -1;

    void close_program_side() {
        if (program_out != program_in) close(program_out);
        close(program_in);
        program_in = program_out = -1;
    }
    void close_caller_side() {
        if (caller_receive != caller_send && caller_receive >= 0) close(caller_receive);
        if (caller_send >= 0) close(caller_send);
        caller_send = caller_receive = -1;
    }
};

void make_small(int fd, int option) {
    int smallest = 1;
    setsockopt(fd, SOL_SOCKET, option, &smallest, sizeof smallest);
}

Ends open_link(Link link) {
    Ends ends;
    int pair[2];
    switch (link) {
        case Link::socket_pair:
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) break;
            make_small(pair[1], SO_SNDBUF);
            ends = {pair[1], pair[1], pair[0], pair[0]};
            break;
        case Link::tcp: {
            const int listener = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof address;
            auto* raw = reinterpret_cast<sockaddr*>(&address);
            const int caller = socket(AF_INET, SOCK_STREAM, 0);
            make_small(caller, SO_RCVBUF);
            if (bind(listener, raw, size) == 0 && listen(listener, 1) == 0 &&
                getsockname(listener, raw, &size) == 0 && connect(caller, raw, size) == 0) {
                const int program = accept(listener, nullptr, nullptr);
                make_small(program, SO_SNDBUF);
                ends = {program, program, caller, caller};
            }
            close(listener);
            break;
        }
        case Link::pipe: {
            int output[2];
            if (pipe(pair) != 0 || pipe(output) != 0) break;
            fcntl(output[1], F_SETPIPE_SZ, 4096);  // a page: the smallest a pipe holds
            ends = {pair[0], output[1], pair[1], output[0]};
            break;
        }
        case Link::terminal: {
            int caller = -1;
            int program = -1;
            if (openpty(&caller, &program, nullptr, nullptr, nullptr) != 0) break;
            ends = {program, program, caller, caller};
            break;
        }
    }
    return ends;
}

// dictsearch in `directory` on one side of a link; the test is its caller on the other. With
// `catch_log`, what the program logs is kept for log_lines().
struct Caller {
    pid_t pid = -1;
    Ends ends;
    int log = -1;
    std::string log_path;

    Caller(const std::string& directory, Link link, const char* idle_seconds,
           bool catch_log = false) {
        std::signal(SIGPIPE, SIG_IGN);
        ends = open_link(link);
        if (ends.program_in < 0) return;
        if (catch_log) open_log(directory + "/log");
        pid = fork();
        if (pid == 0) {
            dup2(ends.program_in, STDIN_FILENO);
            dup2(ends.program_out, STDOUT_FILENO);
            ends.close_program_side();
            ends.close_caller_side();
            if (catch_log && !put_log_socket_in_place(log_path)) _exit(kNoLogNamespace);
            if (idle_seconds != nullptr) setenv("DICTSEARCH_IDLE_SECONDS", idle_seconds, 1);
            if (chdir(directory.c_str()) == 0) execl(DICTSEARCH_PATH, "dictsearch", nullptr);
            _exit(127);
        }
        ends.close_program_side();
    }

    void open_log(const std::string& path) {
        log = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (log < 0 || path.size() >= sizeof address.sun_path) return;
        path.copy(address.sun_path, path.size());
        unlink(path.c_str());  // a socket of an earlier caller
        if (bind(log, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) log_path = path;
    }

    // The messages logged so far, each without the log's own prefix (priority, time, name).
    std::vector<std::string> log_lines() const {
        std::vector<std::string> lines;
        char message[2048];
        for (ssize_t got; (got = recv(log, message, sizeof message, 0)) > 0;) {
            std::string line(message, static_cast<std::size_t>(got));
            const std::size_t text = line.find("]: ");
            lines.push_back(text != std::string::npos ? line.substr(text + 3) : line);
        }
        return lines;
    }
    ~Caller() {
        ends.close_caller_side();
        if (log >= 0) close(log);
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    bool send(const std::string& bytes) const {
        return write(ends.caller_send, bytes.data(), bytes.size()) ==
               static_cast<ssize_t>(bytes.size());
    }

    // Whether the program is still running; one that has ended is left for status() to collect.
    bool running() const {
        siginfo_t info{};
        return pid > 0 &&
               waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }

    // The exit status once the program has ended by itself, waiting at most kGuardSeconds; -1
    // when it is still running then (or ended by a signal).
    int status() {
        const auto deadline = Clock::now() + std::chrono::seconds(kGuardSeconds);
        int status = 0;
        while (Clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    // Takes at most `count` bytes that have come, without waiting.
    std::string take(std::size_t count) const {
        pollfd entry{ends.caller_receive, POLLIN, 0};
        if (poll(&entry, 1, 0) <= 0 || (entry.revents & POLLIN) == 0) return "";
        std::string bytes(count, '\0');
        const ssize_t got = read(ends.caller_receive, bytes.data(), count);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    }

    // Everything the program writes until it closes the connection, or a second passes with no
    // byte once it has ended.
    std::string read_to_end() const {
        std::string output;
        const auto deadline = Clock::now() + std::chrono::seconds(kGuardSeconds);
        int quiet_polls = 0;
        while (Clock::now() < deadline && quiet_polls < 10) {
            pollfd entry{ends.caller_receive, POLLIN, 0};
            if (poll(&entry, 1, 100) <= 0) {
                if (!running()) ++quiet_polls;
                continue;
            }
            char chunk[4096];
            const ssize_t got = read(ends.caller_receive, chunk, sizeof chunk);
            if (got <= 0) break;
            output.append(chunk, static_cast<std::size_t>(got));
        }
        return output;
    }
};

// 200 searches, each answered with a few hundred bytes: far more than any of the links holds.
std::string searches() {
    std::string input;
    for (int i = 0; i < 200; ++i) input += "wbitom\n ";
    return input + "E";
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// What the kernel's count of queued bytes shows of a reader on each link, read on the program's
// side after 300 bytes and after the reader has taken 1 of them: only a pipe's count falls by the
// byte; a local socket's falls once the whole piece is taken, TCP's as the other system takes
// the bytes in, and a pseudo-terminal's is always 0. The channel's progress rests on these, so a
// kernel that counted otherwise shows here first.
TEST(StoppedReading, TheKernelCountsQueuedBytesAsEachLinkAllows) {
    struct Case {
        Link link;
        platform::QueuedCount kind;
        bool falls_by_a_byte;  // the count falls as soon as the reader takes one byte
    } cases[] = {
        {Link::socket_pair, platform::QueuedCount::local_socket, false},
        {Link::tcp, platform::QueuedCount::socket, false},
        {Link::pipe, platform::QueuedCount::pipe, true},
        {Link::terminal, platform::QueuedCount::terminal, false},
    };
    for (const Case& c : cases) {
        Ends ends = open_link(c.link);
        ASSERT_GE(ends.program_out, 0) << name_of(c.link);
        EXPECT_EQ(platform::queued_count_of(ends.program_out), c.kind) << name_of(c.link);
        const std::string text(300, 'x');
        ASSERT_EQ(write(ends.program_out, text.data(), text.size()), 300) << name_of(c.link);
        pollfd entry{ends.caller_receive, POLLIN, 0};
        ASSERT_EQ(poll(&entry, 1, kGuardSeconds * 1000), 1) << name_of(c.link);
        // Over TCP the count falls to 0 once the other system has acknowledged the bytes, which
        // it does whether its program reads them or not.
        const auto settled = Clock::now() + std::chrono::seconds(kGuardSeconds);
        while (c.link == Link::tcp && platform::queued_bytes(ends.program_out, c.kind) != 0 &&
               Clock::now() < settled) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::optional<int> before = platform::queued_bytes(ends.program_out, c.kind);
        char byte = 0;
        ASSERT_EQ(read(ends.caller_receive, &byte, 1), 1) << name_of(c.link);
        const std::optional<int> after = platform::queued_bytes(ends.program_out, c.kind);
        ASSERT_TRUE(before && after) << name_of(c.link);
        EXPECT_EQ(*after < *before, c.falls_by_a_byte) << name_of(c.link);
        // A local socket's count falls once the whole piece is taken.
        if (c.link == Link::socket_pair) {
            char rest[299];
            ASSERT_EQ(read(ends.caller_receive, rest, sizeof rest), 299);
            EXPECT_EQ(platform::queued_bytes(ends.program_out, c.kind), 0);
        }
        ends.close_program_side();
        ends.close_caller_side();
    }
}

// A caller who stops reading is ended over every link, with status 0 and one line in the log;
// what had been sent before is there, and no farewell after it.
TEST(StoppedReading, ACallerWhoTakesNothingIsEndedOverEveryLink) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    for (Link link : kLinks) {
        Caller caller(dir.path(), link, "1", true);
        ASSERT_GT(caller.pid, 0) << name_of(link);
        ASSERT_TRUE(caller.send(searches())) << name_of(link);
        const int status = caller.status();
        if (status == kNoLogNamespace) GTEST_SKIP() << "no user and mount namespaces here";
        EXPECT_EQ(status, 0) << name_of(link);
        EXPECT_EQ(caller.log_lines(),
                  std::vector<std::string>{
                      "the caller stopped reading: output waited 1 s, session ended"})
            << name_of(link);
        const std::string output = caller.read_to_end();
        EXPECT_LT(count_of(output, "string: BITOM"), 200U) << name_of(link);
        EXPECT_EQ(count_of(output, "returning to BBS"), 0U) << name_of(link);
    }
}

// A reader taking one byte every 0.2 s is still served long after a 3 s limit where the kernel's
// count shows each byte or each short piece taken: on a pipe and on a socket pair. (Over TCP the
// count shows what the caller's system holds, and a pseudo-terminal counts nothing: there a short
// answer is taken at once, and the caller is quiet once it has been; bench/dictsearch/ has the
// figures.) Both callers are served at once, so the test lasts 15 s however many links it has.
TEST(StoppedReading, ASlowReaderIsServedWhereTheKernelShowsItsProgress) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    std::vector<std::unique_ptr<Caller>> callers;
    const Link links[] = {Link::socket_pair, Link::pipe};
    for (Link link : links) {
        callers.push_back(std::make_unique<Caller>(dir.path(), link, "3"));
        ASSERT_GT(callers.back()->pid, 0) << name_of(link);
        ASSERT_TRUE(callers.back()->send("wbitom\n")) << name_of(link);
    }
    std::vector<std::string> taken(callers.size());
    const auto until = Clock::now() + std::chrono::seconds(15);
    while (Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (std::size_t i = 0; i < callers.size(); ++i) taken[i] += callers[i]->take(1);
    }
    for (std::size_t i = 0; i < callers.size(); ++i) {
        Caller& caller = *callers[i];
        EXPECT_TRUE(caller.running()) << name_of(links[i]) << " ended after " << taken[i].size();
        EXPECT_GT(taken[i].size(), 50U) << name_of(links[i]);
        // The rest of the answer, then the key and E: the session goes on to its own end.
        ASSERT_TRUE(caller.send(" e")) << name_of(links[i]);
        const std::string rest = caller.read_to_end();
        EXPECT_EQ(count_of(taken[i] + rest, "string: BITOM"), 1U) << name_of(links[i]);
        EXPECT_EQ(caller.status(), 0) << name_of(links[i]);
    }
}

// A mistyped or empty setting is named in the log, and gives the session the 600 s limit rather
// than none.
TEST(StoppedReading, AnUnreadableSettingIsLoggedOnce) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    for (const char* value : {"5s", "", "  "}) {
        Caller caller(dir.path(), Link::socket_pair, value, true);
        ASSERT_TRUE(caller.send("E"));
        caller.read_to_end();
        const int status = caller.status();
        if (status == kNoLogNamespace) GTEST_SKIP() << "no user and mount namespaces here";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(caller.log_lines(),
                  std::vector<std::string>{"DICTSEARCH_IDLE_SECONDS=\"" + std::string(value) +
                                           "\" is not a whole number of seconds from 0 to "
                                           "2147483; the limit is 600"});
    }
}

TEST(StoppedReading, WithoutALimitTheCallerIsServedWhenItReadsAgain) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    Caller caller(dir.path(), Link::socket_pair, nullptr);
    ASSERT_GT(caller.pid, 0);
    ASSERT_TRUE(caller.send(searches()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(caller.running()) << "ended while its caller paused";
    const std::string output = caller.read_to_end();
    EXPECT_EQ(count_of(output, "string: BITOM"), 200U);
    EXPECT_EQ(output.substr(output.size() - 9), "command: ");
    EXPECT_EQ(caller.status(), 0);
}

}  // namespace

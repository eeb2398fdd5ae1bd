// SPDX-License-Identifier: MIT
// A caller on a socket who sends searches and then stops reading the answers: with an idle limit
// the session ends once its output has waited that long, without one it waits for the caller.
// What the program tells the system log is caught where the system's log socket would be: the
// program runs in mount and user namespaces of its own, with a socket of the test's bound over
// /dev/log (the log's part is skipped where the system allows no such namespaces).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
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
#include <string>
#include <thread>
#include <vector>

#include "tests/dictsearch/process_run.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kDictionary = "TEST DICTIONARY\r\nBITOM\tFIRE\t.194\r\n";

// The exit status of a child that could not put the test's socket in the log's place.
constexpr int kNoLogNamespace = 125;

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

// dictsearch in `directory` with one end of a socket pair as its standard input and output. The
// socket's send buffer is made as small as the system allows, so that a caller who reads nothing
// fills it after a few answers. With `catch_log`, what the program logs is kept for log_lines().
struct Caller {
    pid_t pid = -1;
    int socket = -1;
    int log = -1;
    std::string log_path;

    Caller(const std::string& directory, const char* idle_seconds, bool catch_log = false) {
        std::signal(SIGPIPE, SIG_IGN);
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
        int smallest = 1;
        setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &smallest, sizeof smallest);
        if (catch_log) open_log(directory + "/log");
        pid = fork();
        if (pid == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
            if (catch_log && !put_log_socket_in_place(log_path)) _exit(kNoLogNamespace);
            if (idle_seconds != nullptr) setenv("DICTSEARCH_IDLE_SECONDS", idle_seconds, 1);
            if (chdir(directory.c_str()) == 0) execl(DICTSEARCH_PATH, "dictsearch", nullptr);
            _exit(127);
        }
        close(ends[1]);
        socket = ends[0];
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
        if (socket >= 0) close(socket);
        if (log >= 0) close(log);
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    bool send(const std::string& bytes) const {
        return write(socket, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // The exit status once the program has ended by itself, waiting at most `seconds`; -1 when
    // it is still running then (or ended by a signal).
    int status_within(int seconds) {
        const auto deadline = Clock::now() + std::chrono::seconds(seconds);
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

    // Everything the program writes until it closes the connection (at most 10 seconds).
    std::string read_to_end() const {
        std::string output;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            pollfd entry{socket, POLLIN, 0};
            if (poll(&entry, 1, 100) <= 0) continue;
            char chunk[4096];
            const ssize_t got = read(socket, chunk, sizeof chunk);
            if (got <= 0) break;
            output.append(chunk, static_cast<std::size_t>(got));
        }
        return output;
    }
};

// 200 searches, each answered with a few hundred bytes: far more than the socket holds.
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

TEST(StoppedReading, WithALimitTheSessionEndsOnceItsOutputWaitedThatLong) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    Caller caller(dir.path(), "1");
    ASSERT_GT(caller.pid, 0);
    ASSERT_TRUE(caller.send(searches()));
    // Within twice the limit: the output's wait is not counted again for the farewell.
    const auto stopped = Clock::now();
    const int status = caller.status_within(2);
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - stopped);
    EXPECT_EQ(status, 0) << "still running or failed after " << waited.count() << " ms";
    EXPECT_GE(waited.count(), 900);
    // What it had sent before it gave up is there, and no farewell after it.
    const std::string output = caller.read_to_end();
    EXPECT_GT(count_of(output, "string: BITOM"), 0U);
    EXPECT_LT(count_of(output, "string: BITOM"), 200U);
    EXPECT_EQ(count_of(output, "returning to BBS"), 0U);
}

// What the log is told: one line for a caller who stopped reading, and one naming a mistyped
// setting, which then gives the session the 600 s limit rather than none.
TEST(StoppedReading, TheSystemLogIsToldOnceWhy) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    {
        Caller caller(dir.path(), "1", true);
        ASSERT_GT(caller.pid, 0);
        ASSERT_TRUE(caller.send(searches()));
        const int status = caller.status_within(5);
        if (status == kNoLogNamespace) GTEST_SKIP() << "no user and mount namespaces here";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(caller.log_lines(),
                  std::vector<std::string>{
                      "the caller stopped reading: output waited 1 s, session ended"});
    }
    {
        Caller caller(dir.path(), "5s", true);
        ASSERT_TRUE(caller.send("E"));
        EXPECT_EQ(caller.status_within(5), 0);
        EXPECT_EQ(caller.log_lines(),
                  std::vector<std::string>{"DICTSEARCH_IDLE_SECONDS=\"5s\" is not a whole number "
                                           "of seconds from 0 to 2147483; the limit is 600"});
    }
}

TEST(StoppedReading, WithoutALimitTheCallerIsServedWhenItReadsAgain) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    Caller caller(dir.path(), nullptr);
    ASSERT_GT(caller.pid, 0);
    ASSERT_TRUE(caller.send(searches()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(waitpid(caller.pid, nullptr, WNOHANG), 0) << "ended while its caller paused";
    const std::string output = caller.read_to_end();
    EXPECT_EQ(count_of(output, "string: BITOM"), 200U);
    EXPECT_EQ(output.substr(output.size() - 9), "command: ");
    EXPECT_EQ(caller.status_within(10), 0);
}

}  // namespace

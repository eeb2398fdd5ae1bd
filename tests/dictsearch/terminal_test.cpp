// SPDX-License-Identifier: MIT
// dictsearch on a terminal (a pseudo-terminal here): raw and silent only while a key is awaited,
// the terminal's own mode given back for a line, at exit, and when a signal ends it, and the
// program's bytes reaching the terminal's other side as they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "tests/dictsearch/process_run.h"

namespace {

constexpr tcflag_t kLineModeFlags = ICANON | ECHO;
// How long a wait may take before the test calls it a hang.
constexpr int kHangSeconds = 60;

class TerminalSession {
public:
    explicit TerminalSession(const std::string& directory) {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
        // Saved before the fork, so the program cannot have changed it yet.
        tcgetattr(slave_, &own_mode_);
        pid_ = fork();
        if (pid_ == 0) {
            // A process can take a controlling terminal only as leader of a session that has none.
            // A new session provides that, and the next call makes the slave its terminal.
            setsid();
            ioctl(slave_, TIOCSCTTY, 0);
            dup2(slave_, STDIN_FILENO);
            dup2(slave_, STDOUT_FILENO);
            close(master_);
            close(slave_);
            if (chdir(directory.c_str()) == 0) execl(DICTSEARCH_PATH, "dictsearch", nullptr);
            _exit(127);
        }
    }
    ~TerminalSession() {
        // A failed ASSERT leaves the test with the program still running. After `wait_status` the
        // process is already reaped and its id may belong to another, so it is not killed again.
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }

    void type(const std::string& bytes) {
        ssize_t put = write(master_, bytes.data(), bytes.size());
        EXPECT_EQ(put, static_cast<ssize_t>(bytes.size()));
    }

    // Reads the program's output until it holds `text`; false after kHangSeconds, a bound that
    // only stops a hang, so that a busy machine never fails the test.
    bool wait_for_output(const std::string& text) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
        while (output_.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pollfd entry{master_, POLLIN, 0};
            if (poll(&entry, 1, 100) <= 0) continue;
            char chunk[1024];
            ssize_t got = read(master_, chunk, sizeof chunk);
            if (got > 0) output_.append(chunk, static_cast<std::size_t>(got));
        }
        return true;
    }

    // Waits until the terminal's line-mode flags are `flags` (the program sets them right after
    // its prompt); false after kHangSeconds.
    bool wait_for_mode(tcflag_t flags) {
        for (int i = 0; i < kHangSeconds * 100; ++i) {
            if ((local_flags() & kLineModeFlags) == flags) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    tcflag_t local_flags() const {
        termios mode{};
        tcgetattr(slave_, &mode);
        return mode.c_lflag;
    }
    tcflag_t own_local_flags() const { return own_mode_.c_lflag; }
    tcflag_t output_flags() const {
        termios mode{};
        tcgetattr(slave_, &mode);
        return mode.c_oflag;
    }
    tcflag_t own_output_flags() const { return own_mode_.c_oflag; }
    int wait_status() {
        int status = 0;
        waitpid(pid_, &status, 0);
        ended_ = true;
        return status;
    }
    pid_t pid() const { return pid_; }
    const std::string& output() const { return output_; }

private:
    int master_ = -1;
    int slave_ = -1;
    termios own_mode_{};
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string output_;
};

class DictsearchTerminal : public ::testing::Test {
protected:
    void SetUp() override { dir_.write("eno_sa.dic", "BITOM\tFIRE\t.194\r\n"); }
    test_dictsearch::TempDir dir_;
};

TEST_F(DictsearchTerminal, IsRawAndSilentOnlyWhileAKeyIsAwaited) {
    TerminalSession session(dir_.path());
    ASSERT_TRUE(session.wait_for_output("command: "));
    // Seeing the prompt is not enough: a key typed before the mode changes would still be echoed
    // by the terminal.
    ASSERT_TRUE(session.wait_for_mode(0)) << "no raw mode at the command key";
    session.type("x");
    // The reply must follow the prompt directly. An echoed key would stand between them as
    // "command: x" and the text would not be found.
    ASSERT_TRUE(session.wait_for_output("command: \t\t\t   VALID COMMANDS:"))
        << "the key was echoed: " << session.output();

    session.type("w");
    ASSERT_TRUE(session.wait_for_output("input string for search: "));
    ASSERT_TRUE(session.wait_for_mode(session.own_local_flags() & kLineModeFlags))
        << "the terminal's own mode is not back for the search line";
    // Compares all the local flags, not just the two that were waited for.
    EXPECT_EQ(session.local_flags(), session.own_local_flags());
    session.type("bitom\n");
    ASSERT_TRUE(session.wait_for_output("press any key"));
    ASSERT_TRUE(session.wait_for_mode(0));
    // The blank answers "press any key", and the "e" is left for the next key read, after which
    // the program must exit with status 0.
    session.type(" e");
    int status = session.wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(session.local_flags(), session.own_local_flags());
}

// A terminal's output translation (LF to CR LF, on by default) would make each CR LF the program
// writes CR CR LF; a typed line is still echoed with the terminal's own CR LF.
TEST_F(DictsearchTerminal, WritesItsBytesUntranslatedAndEchoesALineWithCrLf) {
    TerminalSession session(dir_.path());
    ASSERT_NE(session.own_output_flags() & ONLCR, 0U) << "the pseudo-terminal does not translate";
    ASSERT_TRUE(session.wait_for_output("command: "));
    session.type("n");
    ASSERT_TRUE(session.wait_for_output("enter number for search: "));
    ASSERT_TRUE(session.wait_for_mode(session.own_local_flags() & kLineModeFlags));
    session.type("194\r");
    ASSERT_TRUE(session.wait_for_output("BITOM\tFIRE\t194\r\n"));
    ASSERT_TRUE(session.wait_for_mode(0)) << "no raw mode at the command key after the search";
    session.type("e");
    int status = session.wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(session.output().find("\r\r"), std::string::npos) << session.output();
    EXPECT_NE(session.output().find("\r\nsearching by number\r\nenter number for search: "
                                    "194\r\nBITOM\tFIRE\t194\r\n"),
              std::string::npos)
        << session.output();
    EXPECT_EQ(session.output_flags(), session.own_output_flags());
}

TEST_F(DictsearchTerminal, GivesTheTerminalItsModeBackWhenASignalEndsIt) {
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        TerminalSession session(dir_.path());
        ASSERT_TRUE(session.wait_for_output("command: "));
        ASSERT_TRUE(session.wait_for_mode(0));
        kill(session.pid(), signal_number);
        int status = session.wait_status();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << signal_number;
        EXPECT_EQ(session.local_flags(), session.own_local_flags()) << signal_number;
        EXPECT_EQ(session.output_flags(), session.own_output_flags()) << signal_number;
    }
}

TEST_F(DictsearchTerminal, EndsOnCtrlCTypedAtAKeyWaitAndGivesTheModeBack) {
    TerminalSession session(dir_.path());
    ASSERT_TRUE(session.wait_for_output("command: "));
    ASSERT_TRUE(session.wait_for_mode(0));
    // Byte 3 is Ctrl-C. It comes in through the terminal as typed input rather than through kill,
    // yet the program must still end by SIGINT.
    session.type("\x03");
    int status = session.wait_status();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    EXPECT_EQ(session.local_flags(), session.own_local_flags());
}

}  // namespace

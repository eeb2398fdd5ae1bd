// SPDX-License-Identifier: MIT
// fork and exec with two pipes; input and output are moved in one poll loop, so a program that
// writes more than a pipe holds before reading all its input cannot block the test.
#include "tests/dictsearch/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace test_dictsearch {

namespace {

using Clock = std::chrono::steady_clock;

// Forks the program onto two pipes, then one loop writes each piece when it is due and gathers
// output until both parent ends are closed. With pieces {0,"ab"} and {50,"c"} and `hold_ms` 100,
// "ab" goes at once, "c" 50 ms after it, and input closes 100 ms after "c".
Run run_with(const std::string& directory, const std::vector<Typed>& typed, int hold_ms,
             const std::vector<std::string>& environment, bool close_output) {
    // Writing to a program that has already ended must return -1 here, not kill the test process.
    // The setting stays in force after this call, and the child inherits it through exec.
    std::signal(SIGPIPE, SIG_IGN);
    int to_child[2];
    int from_child[2];
    Run run;
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return run;
    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(to_child[0], STDIN_FILENO);
        dup2(from_child[1], STDOUT_FILENO);
        // A write end of its own input left open in the child would keep it from ever seeing end
        // of input.
        for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) close(fd);
        // putenv keeps the pointer, not a copy, so the strings must live until exec replaces the
        // process.
        for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
        if (chdir(directory.c_str()) == 0) execl(DICTSEARCH_PATH, "dictsearch", nullptr);
        // Reached when chdir or exec fails; _exit skips the exit handlers and buffered output
        // copied from the test.
        _exit(127);
    }
    close(to_child[0]);
    // While the parent held this end, read would never report the end of the program's output.
    close(from_child[1]);
    int in_fd = to_child[1];
    int out_fd = from_child[0];
    if (close_output) {
        close(out_fd);
        out_fd = -1;
    }
    std::size_t piece = 0;    // the piece being written
    std::size_t written = 0;  // bytes of it written
    Clock::time_point due =
        start + std::chrono::milliseconds(typed.empty() ? hold_ms : typed[0].after_ms);
    // A bound that only stops a hang: a busy machine must not fail a run that is only slow.
    auto deadline = start + std::chrono::seconds(60);
    // Clamped at 0 because poll takes a negative timeout as no limit.
    auto ms_until = [](Clock::time_point when) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    };
    while (in_fd >= 0 || out_fd >= 0) {
        if (Clock::now() >= deadline) {
            run.timed_out = true;
            break;
        }
        bool all_written = piece == typed.size();
        // Once all pieces are written, `due` is the end of the hold.
        if (in_fd >= 0 && all_written && Clock::now() >= due) {
            close(in_fd);
            in_fd = -1;
            continue;
        }
        bool writing = in_fd >= 0 && !all_written && Clock::now() >= due;
        int wait = ms_until(deadline);
        if (in_fd >= 0 && !writing) wait = std::min(wait, ms_until(due));
        // poll skips an entry whose descriptor is -1 and sets its revents to 0, so a side that is
        // closed or not yet due cannot wake the loop.
        pollfd fds[2] = {{writing ? in_fd : -1, POLLOUT, 0}, {out_fd, POLLIN, 0}};
        if (poll(fds, 2, wait) < 0) continue;
        if (writing && fds[0].revents != 0) {
            const std::string& bytes = typed[piece].bytes;
            ssize_t put = write(in_fd, bytes.data() + written, bytes.size() - written);
            if (put > 0) written += static_cast<std::size_t>(put);
            if (put < 0) {
                close(in_fd);
                in_fd = -1;
            } else if (written == bytes.size()) {
                ++piece;
                written = 0;
                due = Clock::now() + std::chrono::milliseconds(
                                         piece < typed.size() ? typed[piece].after_ms : hold_ms);
            }
        }
        if (out_fd >= 0 && fds[1].revents != 0) {
            char chunk[4096];
            ssize_t got = read(out_fd, chunk, sizeof chunk);
            if (got > 0) {
                run.output.append(chunk, static_cast<std::size_t>(got));
            } else {
                close(out_fd);
                out_fd = -1;
                // Must be recorded before the input end is closed just below.
                run.input_open_at_end = in_fd >= 0;
                if (in_fd >= 0 && !close_output) {  // the program is done with its caller
                    close(in_fd);
                    in_fd = -1;
                }
            }
        }
    }
    // Input is closed before waitpid, so a program still reading sees its end; one that timed out
    // is killed, or the wait might not return.
    if (in_fd >= 0) close(in_fd);
    if (out_fd >= 0) close(out_fd);
    if (run.timed_out) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace

Run run_dictsearch(const std::string& directory, const std::string& input, bool close_output) {
    std::vector<Typed> typed;
    // Empty input adds no piece, so standard input is closed on the first pass.
    if (!input.empty()) typed.push_back({0, input});
    return run_with(directory, typed, 0, {}, close_output);
}

Run run_dictsearch_paced(const std::string& directory, const std::vector<Typed>& typed, int hold_ms,
                         const std::vector<std::string>& environment) {
    return run_with(directory, typed, hold_ms, environment, false);
}

TempDir::TempDir() {
    // mkdtemp writes the chosen name over the Xs, so this must be a writable array.
    char pattern[] = "/tmp/dictsearch_testXXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made != nullptr ? made : "";
}

TempDir::~TempDir() {
    std::error_code ignored;
    // An empty path means no directory was made; the error code keeps a failed removal from
    // throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps line ends as given, and the temporary stream closes with the statement,
    // before a program started next reads the file.
    std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
}

void TempDir::make_directory(const std::string& name) const {
    std::filesystem::create_directory(path_ + "/" + name);
}

}  // namespace test_dictsearch

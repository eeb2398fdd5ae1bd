// fork and exec with two pipes; input and output are moved in one poll loop, so a program that
// writes more than a pipe holds before reading all its input cannot block the test.
#include "process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dictsearch_test {

Run run_dictsearch(const std::string& directory, const std::string& input, bool close_output) {
    std::signal(SIGPIPE, SIG_IGN);
    int to_child[2];
    int from_child[2];
    Run run;
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(to_child[0], STDIN_FILENO);
        dup2(from_child[1], STDOUT_FILENO);
        for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) close(fd);
        if (chdir(directory.c_str()) == 0) execl(DICTSEARCH_PATH, "dictsearch", nullptr);
        _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    int in_fd = to_child[1];
    int out_fd = from_child[0];
    if (close_output) {
        close(out_fd);
        out_fd = -1;
    }
    std::size_t written = 0;
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (in_fd >= 0 || out_fd >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            break;
        }
        pollfd fds[2] = {{in_fd, POLLOUT, 0}, {out_fd, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
        if (in_fd >= 0 && fds[0].revents != 0) {
            ssize_t put = write(in_fd, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<std::size_t>(put);
            if (put < 0 || written == input.size()) {
                close(in_fd);
                in_fd = -1;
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
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    if (out_fd >= 0) close(out_fd);
    if (run.timed_out) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

TempDir::TempDir() {
    char pattern[] = "/tmp/dictsearch_testXXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made != nullptr ? made : "";
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
}

}  // namespace dictsearch_test

// SPDX-License-Identifier: MIT
// The toolkit's one failure, a window whose save-under cannot be had, run in a child process: the
// message on standard output, exit status 1, and the globals torn down on the way out (pointer
// hidden, the start-up video mode back).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pc.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/text_cursor.h"
#include "ui/window.h"
#include "ui/window_allocation.h"

namespace {

std::uint8_t* no_memory(std::uint16_t) { return nullptr; }

std::string read_all(int fd) {
    std::string text;
    char chunk[256];
    ssize_t n = 0;
    while ((n = read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// Built before the globals, so torn down after them: reports what the teardown left behind.
struct TeardownReport {
    int fd;
    ~TeardownReport() {
        auto& pc = platform::pc();
        const std::string report = "mode " + std::to_string(pc.video_bios().get_mode()) +
                                   (pc.mouse_driver().pointer_shown() ? " shown" : " hidden");
        (void)!write(fd, report.data(), report.size());
    }
};

struct ChildResult {
    int status = -1;
    std::string out;
    std::string teardown;
};

// In a child: the program's globals with static storage, the pointer shown, and one window
// opened with `allocate` as the heap.
ChildResult open_window_in_child(int rows, int cols, std::uint8_t* (*allocate)(std::uint16_t)) {
    int out_pipe[2], report_pipe[2];
    EXPECT_EQ(pipe(out_pipe), 0);
    EXPECT_EQ(pipe(report_pipe), 0);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out_pipe[1], STDOUT_FILENO);
        close(out_pipe[0]);
        close(report_pipe[0]);
        platform::pc().attach_host(nullptr);
        platform::pc().power_on();  // video mode 3, as at a DOS prompt
        ui::text_cursor_reset();
        static TeardownReport report{report_pipe[1]};
        static ui::Screen screen;
        static ui::Mouse mouse;
        ui::text_cursor_hide();
        ui::Mouse::show();
        ui::save_under_heap().allocate = allocate;
        ui::Window window(1, 1, rows, cols, 0x0407, ui::kFrameDouble);
        window.open();
        std::fputs("window opened\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);  // never back into the test runner
    }
    close(out_pipe[1]);
    close(report_pipe[1]);
    ChildResult result;
    result.out = read_all(out_pipe[0]);
    result.teardown = read_all(report_pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(OutOfMemory, AWindowWithoutMemoryEndsTheProgramWithItsMessage) {
    struct Case {
        const char* name;
        int rows, cols;
        std::uint8_t* (*allocate)(std::uint16_t);
    };
    const Case cases[] = {
        {"the heap says no", 13, 79, no_memory},
        // 25 x 80 cells need 112,000 bytes, more than a 16-bit size can ask for.
        {"more than 1170 cells", 25, 80, ui::default_save_under_heap().allocate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildResult result = open_window_in_child(c.rows, c.cols, c.allocate);
        EXPECT_EQ(result.out, "Not enough memory to open window\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.teardown, "mode 3 hidden");
    }
}

}  // namespace

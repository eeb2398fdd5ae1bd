// SPDX-License-Identifier: MIT
#include "platform/host/shared/screenshot_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host/shared/png_file.h"

namespace platform {

namespace {

// Names tried in one second before giving up.
constexpr int kAttempts = 100;

bool is_folder(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as one.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

ScreenshotResult failed(const std::string& folder, int error) {
    ScreenshotResult result;
    result.error = "cannot save a screenshot in " + folder + ": " + std::strerror(error);
    return result;
}

}  // namespace

std::string screenshot_folder(const char* pictures_dir, const char* home) {
    if (pictures_dir != nullptr && *pictures_dir != '\0') return pictures_dir;
    std::string home_dir = home != nullptr ? home : "";
    if (home_dir.empty()) {
        const passwd* user = getpwuid(getuid());
        // A user without a password entry, or without a home in it, gets the root folder.
        home_dir = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
    }
    const std::string pictures = home_dir + (home_dir.back() == '/' ? "" : "/") + "Pictures";
    return is_folder(pictures) ? pictures : home_dir;
}

std::string screenshot_name(std::time_t when, int attempt) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string("veldran-") + stamp;
    // The first attempt has no suffix, so numbering starts at "-2" for a second shot within the
    // same second.
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + ".png";
}

ScreenshotResult save_screenshot(const EgaAdapter& ega, const std::string& folder,
                                 std::time_t when) {
    const std::string prefix = folder + (!folder.empty() && folder.back() == '/' ? "" : "/");
    // The name is taken with O_EXCL first, so that a file that exists, or one that another
    // program makes meanwhile, is never overwritten.
    std::string path;
    for (int attempt = 1;; ++attempt) {
        if (attempt > kAttempts) return failed(folder, EEXIST);
        path = prefix + screenshot_name(when, attempt);
        // The open leaves an empty file that holds the name; write_stretched_page_png then opens
        // the same path again and fills it.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            break;
        }
        // Only a taken name is worth another attempt; an error such as a missing folder would
        // recur with every name.
        if (errno != EEXIST) return failed(folder, errno);
    }
    // Cleared so that a value found after a failure comes from the write. A failure that sets no
    // errno, as one in compression may not, is reported as EIO.
    errno = 0;
    if (!write_stretched_page_png(path.c_str(), ega)) {
        const int error = errno != 0 ? errno : EIO;
        // Removes the empty or partly written file. The error was copied beforehand because unlink
        // may change errno.
        unlink(path.c_str());
        return failed(folder, error);
    }
    ScreenshotResult result;
    result.saved = true;
    result.path = path;
    return result;
}

}  // namespace platform

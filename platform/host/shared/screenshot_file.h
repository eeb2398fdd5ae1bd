// SPDX-License-Identifier: MIT
// Screenshots a person takes of the window: where they go, what they are called, and the file,
// the frame in its palette as a PNG of 640x480, the 4:3 shape the window shows it in. Used by the
// window host.
#pragma once

#include <ctime>
#include <string>

#include "platform/ega_adapter.h"

namespace platform {

// The folder for screenshots: `pictures_dir` (the user's XDG_PICTURES_DIR) when set and not
// empty, else HOME/Pictures when that is a folder, else HOME. A `home` that is unset or empty is
// taken from the password database.
std::string screenshot_folder(const char* pictures_dir, const char* home);

// "veldran-YYYYMMDD-HHMMSS.png" in local time; from the second attempt on the name gains "-2",
// "-3" ... before the extension.
std::string screenshot_name(std::time_t when, int attempt);

struct ScreenshotResult {
    bool saved = false;
    std::string path;   // the file written, when saved
    std::string error;  // why not, when not: "cannot save a screenshot in FOLDER: REASON"
};

// Writes the displayed frame into `folder` under the first name of screenshot_name() not taken
// yet; a file that exists is never overwritten. On failure nothing is left behind.
ScreenshotResult save_screenshot(const EgaAdapter& ega, const std::string& folder,
                                 std::time_t when);

}  // namespace platform

// SPDX-License-Identifier: MIT
#include "platform/host/shared/screenshot_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/pc_test.h"

namespace {

namespace fs = std::filesystem;

// Runs the screenshot code against a temporary folder that lasts for one test. The constructor
// makes the folder, the tests build their directories and pictures inside it, and the destructor
// removes the whole tree, so a saved file cannot shift the numbering in the next test. The saving
// tests take their frame from the emulated adapter that PcTest powers on, and bytes() reads a
// finished picture back raw for comparison.
class ScreenshotFile : public test_support::PcTest {
protected:
    ScreenshotFile() {
        // mkdtemp writes the unique name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/screenshot-test-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~ScreenshotFile() override { fs::remove_all(folder_); }

    std::string bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
};

TEST_F(ScreenshotFile, FolderIsThePicturesDirThenHomePicturesThenHome) {
    const fs::path with = folder_ / "with", without = folder_ / "without", file = folder_ / "file";
    fs::create_directories(with / "Pictures");
    fs::create_directories(without);
    fs::create_directories(file);
    // A plain file called Pictures must not be taken for the folder, so the last case falls back
    // to the home directory itself.
    std::ofstream(file / "Pictures") << "not a folder";
    struct Case {
        const char* pictures_dir;
        std::string home;
        std::string folder;
    };
    const Case cases[] = {
        {"/srv/shots", with, "/srv/shots"},
        {"", with, with / "Pictures"},
        {nullptr, with.string() + "/", with / "Pictures"},
        {nullptr, without, without},
        {nullptr, file, file},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::screenshot_folder(c.pictures_dir, c.home.c_str()), c.folder) << c.home;
    }
}

TEST_F(ScreenshotFile, NamesByLocalTimeAndNumbersLaterAttempts) {
    const char* tz = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer getenv returned; tz itself is
    // later tested only for null.
    const std::string saved_tz = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const std::time_t when = 1797752730;  // 2026-12-20 07:45:30 UTC
    EXPECT_EQ(platform::screenshot_name(when, 1), "veldran-20261220-074530.png");
    EXPECT_EQ(platform::screenshot_name(when, 2), "veldran-20261220-074530-2.png");
    if (tz)
        setenv("TZ", saved_tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(ScreenshotFile, WritesAPngOfTheFrameAndNeverOverwrites) {
    const std::time_t when = 1797752730;
    const auto first = platform::save_screenshot(ega(), folder_, when);
    ASSERT_TRUE(first.saved) << first.error;
    EXPECT_EQ(fs::path(first.path), folder_ / platform::screenshot_name(when, 1));
    const std::string png = bytes(first.path);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // Width and height are big-endian at offsets 16 and 20: 0x0280 is 640 and 0x01E0 is 480. The
    // explicit length keeps the zero bytes in the string.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xE0", 8));  // 640 x 480

    // A changed frame gives the second picture different bytes, so an overwritten first file would
    // show.
    fill_with_noise();
    const auto second = platform::save_screenshot(ega(), folder_.string() + "/", when);
    ASSERT_TRUE(second.saved) << second.error;
    EXPECT_EQ(fs::path(second.path), folder_ / platform::screenshot_name(when, 2));
    EXPECT_EQ(bytes(first.path), png);
    EXPECT_NE(bytes(second.path), png);
}

TEST_F(ScreenshotFile, AFolderThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    const std::string missing = (folder_ / "missing").string();
    const auto result = platform::save_screenshot(ega(), missing, 0);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.error,
              "cannot save a screenshot in " + missing + ": No such file or directory");
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace

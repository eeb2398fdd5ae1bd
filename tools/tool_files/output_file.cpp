// SPDX-License-Identifier: MIT
// mkstemp makes the temporary file in the target's own directory, so the rename never crosses a
// file system; its 0600 mode is widened to what a plain new file would have.
#include "tools/tool_files/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace tool_files {

namespace {

mode_t new_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

bool write_whole_file(const std::string& path, const std::function<bool(const char*)>& write) {
    const std::string pattern = path + ".partial-XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool made = fchmod(fd, new_file_mode()) == 0;
    close(fd);
    if (made && write(temporary.data()) && std::rename(temporary.data(), path.c_str()) == 0) {
        return true;
    }
    std::remove(temporary.data());
    return false;
}

bool write_whole_file(const std::string& path, std::string_view bytes) {
    return write_whole_file(path, [bytes](const char* temporary) {
        std::FILE* file = std::fopen(temporary, "wb");
        if (file == nullptr) return false;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        return std::fclose(file) == 0 && written;
    });
}

}  // namespace tool_files

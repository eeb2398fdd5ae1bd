// SPDX-License-Identifier: MIT
// POSIX stands in for the DOS handle calls.
#include "platform/dos_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int dos_open_read(const char* name) {
    int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    return fd < 0 ? kNoFile : fd;
}

std::size_t dos_read(int handle, void* buffer, std::size_t count) {
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t total = 0;
    // A single read may return fewer bytes than asked, so reading goes on until the buffer is
    // full; a short total then means end of file or an error.
    while (total < count) {
        ssize_t got = ::read(handle, out + total, count - total);
        // Tested before the exit below, or a signal would pass for the end.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

bool dos_seek(int handle, std::uint32_t offset) {
    return ::lseek(handle, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

void dos_close(int handle) {
    // A failed open's kNoFile is -1 and is skipped here.
    if (handle >= 0) ::close(handle);
}

}  // namespace platform

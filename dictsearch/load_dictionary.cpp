// SPDX-License-Identifier: MIT
// The two load failures end the program before the banner; an empty file counts as unreadable.
// The caller sees only the program's own two messages; the reason goes to the report.
#include "dictsearch/load_dictionary.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dictsearch/dictionary.h"
#include "dictsearch/messages.h"
#include "platform/text_file.h"

namespace dictsearch {

namespace {

void tell(LoadFailureReport report, const char* path, const char* what, int error) {
    if (report == nullptr) return;
    std::array<char, 256> reason{};
    if (error != 0) {
        std::snprintf(reason.data(), reason.size(), "%s: %s", what, std::strerror(error));
    } else {
        std::snprintf(reason.data(), reason.size(), "%s", what);
    }
    report(path, reason.data());
}

}  // namespace

std::optional<std::uint16_t> load_dictionary(platform::Console& console, const char* path,
                                             char* buffer, LoadFailureReport report) {
    errno = 0;
    std::optional<std::size_t> read = platform::read_text_file(path, buffer, kDictionaryBytes);
    int error = errno;
    if (!read) {
        console.write(kCannotOpen);
        console.write(kReturning);
        tell(report, path, "cannot be opened", error);
        return std::nullopt;
    }
    buffer[*read] = '\0';
    if (*read == 0) {
        console.write(kCannotRead);
        console.write(kReturning);
        // A failed read leaves its errno; a file that is empty, or starts with Ctrl-Z, none.
        tell(report, path, error != 0 ? "cannot be read" : "holds no text", error);
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*read);
}

}  // namespace dictsearch

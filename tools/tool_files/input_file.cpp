// SPDX-License-Identifier: MIT
// One opening of the file for the check and the read, so that what was checked is what is read.
// Reading stops one byte past the limit, so a file that grew after its size was looked at is
// still refused and never read whole.
#include "tools/tool_files/input_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/text_file.h"

namespace tool_files {

namespace {

std::string size_fault(std::uintmax_t size, std::uintmax_t max_bytes) {
    if (size == 0) return "empty";
    if (size > max_bytes) return grouped(size) + " bytes, more than " + grouped(max_bytes);
    return {};
}

// Opens `path` and checks what it is; nothing in `file` unless it is good.
std::string open_input(const char* path, std::uintmax_t max_bytes, std::FILE*& file) {
    file = nullptr;
    struct stat info {};
    if (stat(path, &info) != 0) {
        if (errno == ENOENT) return "no such file";
        return std::string("cannot be read: ") + std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) return "a directory, not a file";
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    std::FILE* opened = std::fopen(path, "rb");
    if (opened == nullptr) return std::string("cannot be read: ") + std::strerror(errno);
    if (fstat(fileno(opened), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(opened);
        return "not a regular file";
    }
    std::string fault = size_fault(static_cast<std::uintmax_t>(info.st_size), max_bytes);
    if (!fault.empty()) {
        std::fclose(opened);
        return fault;
    }
    file = opened;
    return {};
}

}  // namespace

std::string grouped(std::uintmax_t count) {
    std::string digits = std::to_string(count);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

std::string input_file_fault(const char* path, std::uintmax_t max_bytes) {
    std::FILE* file = nullptr;
    std::string fault = open_input(path, max_bytes, file);
    if (file != nullptr) std::fclose(file);
    return fault;
}

std::string read_input_file(const char* path, std::uintmax_t max_bytes, std::string& bytes) {
    std::FILE* file = nullptr;
    std::string fault = open_input(path, max_bytes, file);
    if (file == nullptr) return fault;
    bytes.clear();
    char piece[1 << 16];
    std::size_t got = 0;
    while (bytes.size() <= max_bytes && (got = std::fread(piece, 1, sizeof piece, file)) > 0) {
        bytes.append(piece, got);
    }
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) return std::string("cannot be read: ") + std::strerror(error);
    return size_fault(bytes.size(), max_bytes);
}

std::string read_text_input(const char* path, std::uintmax_t max_file_bytes,
                            std::size_t max_text_bytes, std::string& text) {
    std::string fault = input_file_fault(path, max_file_bytes);
    if (!fault.empty()) return fault;
    std::vector<char> buffer(max_text_bytes);
    const auto length = platform::read_text_file(path, buffer.data(), buffer.size());
    if (!length) return std::string("cannot be read: ") + std::strerror(errno);
    text.assign(buffer.data(), *length);
    return {};
}

}  // namespace tool_files

// SPDX-License-Identifier: MIT
// An input file of a build tool, checked where it enters: a regular file that can be read and
// holds at least one byte and at most the tool's limit. A tool names the file and the reason in
// its message and stops, rather than working on a directory, an empty file or the first part of
// a longer one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tool_files {

// Empty when `path` is a readable regular file of 1 to `max_bytes` bytes; otherwise the reason,
// in a few words: "no such file", "a directory, not a file", "cannot be read: Permission denied",
// "empty", "5,012 bytes, more than 4,096".
std::string input_file_fault(const char* path, std::uintmax_t max_bytes);

// input_file_fault, and for a good file its bytes in `bytes`, read through the same opening.
std::string read_input_file(const char* path, std::uintmax_t max_bytes, std::string& bytes);

// input_file_fault with `max_file_bytes`, then the file read as the programs read their data files
// (platform/text_file.h: CR LF as LF, up to a Ctrl-Z), at most `max_text_bytes` of it, into
// `text`.
std::string read_text_input(const char* path, std::uintmax_t max_file_bytes,
                            std::size_t max_text_bytes, std::string& text);

// `count` with a comma between each group of three digits: 5012 as "5,012".
std::string grouped(std::uintmax_t count);

}  // namespace tool_files

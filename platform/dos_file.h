// SPDX-License-Identifier: MIT
// The operating system's file calls as the picture loader uses them: open read-only, read into a
// buffer, move the file pointer, close. Handles are small integers; a failed open gives kNoFile.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

constexpr int kNoFile = -1;

// Opens `name` for reading (shared, no locks). Returns a handle or kNoFile.
int dos_open_read(const char* name);

// Reads up to `count` bytes into `buffer`; returns the number read (0 at the end or on an error).
std::size_t dos_read(int handle, void* buffer, std::size_t count);

// Moves the file pointer to `offset` bytes from the start; false on an error.
bool dos_seek(int handle, std::uint32_t offset);

void dos_close(int handle);

}  // namespace platform

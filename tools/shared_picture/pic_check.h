// SPDX-License-Identifier: MIT
// What the tools check before they show a file: that it is a 640x350 PIC picture of four one-bit
// planes with a 16-byte palette, stored packed, and that all its blocks are there. The loader
// itself checks none of this, so without it a bad file would quietly give a garbled picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace shared_picture {

// An empty text for a good file, otherwise a one-line description of what is wrong with it.
std::string pic_fault(const std::vector<std::uint8_t>& bytes);

// Far more than any 640x350 picture of four planes takes, packed or not.
constexpr std::size_t kMaxPicFileBytes = 1 << 20;

// The same for the file at `path`, which must first be a readable regular file of 1 to
// kMaxPicFileBytes bytes: empty for a good picture, otherwise the reason.
std::string pic_file_fault(const char* path);

}  // namespace shared_picture

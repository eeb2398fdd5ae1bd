// SPDX-License-Identifier: MIT
// What pic2png checks before it shows a file: that it is a 640x350 PIC picture of four one-bit
// planes with a 16-byte palette, stored packed, and that all its blocks are there. The loader
// itself checks none of this, so without it a bad file would quietly give a garbled picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pic2png {

// An empty text for a good file, otherwise a one-line description of what is wrong with it.
std::string pic_fault(const std::vector<std::uint8_t>& bytes);

}  // namespace pic2png

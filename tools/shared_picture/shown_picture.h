// SPDX-License-Identifier: MIT
// A PIC picture shown with the program's own loader on the emulated PC, as the tools and the
// benchmarks look at a picture: the file checked first (pic_check.h), the 640x350 mode set, which
// clears the screen so that nothing of an earlier picture stays, then the picture on page 0.
#pragma once

#include <string>
#include <vector>

#include "platform/ega_frame.h"

namespace shared_picture {

// Empty once the picture at `path` is on page 0 of platform::pc()'s EGA; otherwise why it is
// not (the file's fault, or a name too long for the loader), and nothing is shown.
std::string show_pic_file(const char* path);

// The displayed page's 640x350 pixels in the current palette, line 0 first.
std::vector<platform::Rgb32> shown_frame();

}  // namespace shared_picture

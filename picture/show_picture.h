// SPDX-License-Identifier: MIT
// The PIC loader: puts a full-screen 640x350 picture of four bit planes into the EGA's planes
// and loads its palette. Shows the splash picture at start-up and the tablet pictures when a
// tablet is chosen; the picture tools and tests use it too.
#pragma once

#include <cstddef>
#include <cstdint>

namespace picture {

// The read window: the file is read in pieces of this size into the caller's buffer.
constexpr std::size_t kPictureWindowBytes = 8192;

// `buffer` (caller-owned, at least kPictureWindowBytes bytes) holds the zero-terminated file name
// on entry and becomes the read window, so the name is overwritten. `page` 0 draws into page 0;
// any other value draws into page 1, 0x8000 bytes further into each plane.
//
// Precondition: the mouse pointer is hidden. A file that cannot be opened changes nothing.
// Otherwise palette registers 0-15 take the file's palette and the border is 0 (when the file is
// too short to hold the palette, neither changes); each plane's bytes run from line 350 upwards,
// so a 350-line picture covers lines 350 to 1 and line 0 keeps what it held. A file that ends
// before its last block stops the drawing there; what was drawn stays. Afterwards the adapter is
// in its plain write state: write mode 0, replace, no rotation, set/reset disabled, bit mask
// 0xFF, all planes enabled.
void show_picture(char* buffer, std::uint16_t page);

// show_picture for a file the caller has opened (and closes), read from where its file pointer
// stands, through `window` of kPictureWindowBytes bytes.
void show_open_picture(int handle, char* window, std::uint16_t page);

}  // namespace picture

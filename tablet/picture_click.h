// SPDX-License-Identifier: MIT
// A click on the tablet picture: it chooses the square's sub-quadrant and, on one of the
// sixteen spirit squares, selects the square and derives the Spirit, Kerub, intelligence and
// control force around it.
#pragma once

#include "tablet/screen_layout.h"

namespace tablet {

// Called by the main loop with the pixel (x, y) where the left button went up, inside
// kPictureClickArea. Refreshes the panel and writes the four square names' markers. Does nothing
// before a tablet has been chosen, or below the last row of squares.
void on_picture_click(int x, int y);

}  // namespace tablet

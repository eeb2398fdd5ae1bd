// SPDX-License-Identifier: MIT
// The page the picture maker draws each picture on, and that page taken as a picture to write.
#pragma once

#include "picture/pic_writer.h"

namespace picmaker {

// Selects mode 10h (page cleared to colour 0, default palette, plain write state) and keeps the
// toolkit's text cursor hidden, so that text drawn with the toolkit leaves no cursor bar behind.
void start_page();

// Page 0's lines 0-349 with the default EGA palette.
picture::PlanarImage capture_page();

}  // namespace picmaker

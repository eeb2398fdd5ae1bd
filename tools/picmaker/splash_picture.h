// SPDX-License-Identifier: MIT
// The splash picture b_cross.pic: the four elemental tablets in miniature around the black cross
// that joins them, each named by its line of the Tablet of Union, with the program's title
// "QUORVALIS" above and a line asking for a key below. The layout is public so that the tests
// and the icons can follow where the picture puts things.
#pragma once

#include "tablet/geometry.h"

namespace picmaker {

// A pixel rectangle of the splash picture, both corners included.
struct SplashBox {
    int x1, y1, x2, y2;
};

// One tablet of the great table and the line of the Tablet of Union that names it.
struct SplashTablet {
    const tablet::TabletInfo* tablet;
    SplashBox squares;  // its miniature squares, without the frame around them
    SplashBox label;    // the glyph cells of its spirit name, tablet->spirit_name
};

struct SplashLayout {
    // AIR upper left, WATER upper right, EARTH lower left, FIRE lower right.
    SplashTablet tablets[4];
    // The great table's outer frame, with the tablets and their labels inside; the desktop icons
    // are cut along it.
    SplashBox frame;
};

// Where draw_splash_picture puts the tablets and their labels.
SplashLayout splash_layout();

// Draws the splash picture on a fresh page (start_page).
void draw_splash_picture();

}  // namespace picmaker

// The splash picture b_cross.pic: the four elemental tablets in miniature around the black cross
// that joins them, with the program's title "QUORVALIS" above and a line asking for a key below.
#pragma once

namespace picmaker {

// Draws the splash picture on a fresh page (start_page).
void draw_splash_picture();

}  // namespace picmaker

// SPDX-License-Identifier: MIT
// The places of the screen a click acts on, read from the program for the web page's named
// controls: the toolkit's menu bar, open list and dialog buttons, and, while no list or dialog is
// open, the spirit squares of the tablet on the screen, from the tablet's geometry and letters.
#pragma once

#include <string>

namespace shell {

// One line a place: its kind ("menu", "item", "button", "square", "row" of the panel, "entry" of
// a spelling list), 1 when it is current (the highlighted item or button, the selected square)
// else 0, its x, y, width and height in frame pixels and its name, separated by TABs. A square is
// named by its row and column counted from 1, as the atlas counts them, and its letter: "row 3,
// column 4, T"; a panel row whose name has spellings by its label and name. Then the lines that
// are no places: "names" (the selected square's names as the panel shows them), one "window" a
// window open on the screen, oldest first, and "field" with "=" and the text of the entry field
// being typed in.
std::string screen_places_text();

}  // namespace shell

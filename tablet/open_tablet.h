// SPDX-License-Identifier: MIT
// Choosing a tablet: its picture, the menu bar and title over it, its letters from the tablet
// file, and the information panel with the names of the whole tablet. The action behind the four
// buttons of the tablet dialog.
#pragma once

#include "ui/menu.h"

namespace tablet {

// Opens the tablet of `key` (1 AIR, 2 WATER, 3 FIRE, 4 EARTH). `main_menu` is the definition of
// the main screen's one-menu bar, which is repainted over the picture. Afterwards no spirit
// square is selected and the four square names are empty; the sub-quadrant last clicked is kept.
// A picture file that cannot be opened or ends inside its header leaves the screen below the menu
// bar cleared to colour 0 and is named on the message line; the tablet is loaded all the same.
// A tablet section the reader refuses leaves the panel's labels with every value blank, the
// refusal on the message line, and no tablet chosen.
void open_tablet(int key, const ui::MenuDef& main_menu);

// Whether a tablet is loaded: not before the first one, nor after a refused section. Then the
// grid and every name are empty and clicks on the picture area or the panel do nothing.
bool tablet_chosen();

}  // namespace tablet

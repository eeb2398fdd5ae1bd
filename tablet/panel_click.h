// SPDX-License-Identifier: MIT
// A click on the information panel: on a row whose name has spellings it offers them in a list
// window; the Archangel's and Ruling Angel's rows answer with a note on row 23.
#pragma once

namespace tablet {

// Called by the main loop with the text row where the left button went up inside
// kPanelClickArea (tablet/screen_layout.h). A Senior's row (10-15) asks for its spellings, and so
// do the Kerub's (16), the intelligence's (18), the control force's (19) and the Spirit's (21);
// the Archangel's and the Ruling Angel's rows write "CASE 17" and "CASE 20" on row 23; the other
// rows do nothing. Does nothing before a tablet has been chosen.
void on_panel_click(int row);

}  // namespace tablet

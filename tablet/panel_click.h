// SPDX-License-Identifier: MIT
// A click on the information panel: on a row whose name has spellings it offers them in a list
// window; the Archangel's and Ruling Angel's rows answer with a note below the panel.
#pragma once

namespace tablet {

// Called by the main loop with the text row where the left button went up inside
// kPanelClickArea (tablet/screen_layout.h). A row of the panel's table with a list (a Senior's,
// the Kerub's, the intelligence's, the control force's and the Spirit's) asks for its spellings;
// a row with a note (the Archangel's "CASE 17", the Ruling Angel's "CASE 20") writes it centred
// on kPanelNoteRow; the other rows do nothing. Does nothing before a tablet has been chosen.
void on_panel_click(int row);

}  // namespace tablet

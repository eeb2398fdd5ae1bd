// SPDX-License-Identifier: MIT
// A click on the information panel: on a row whose name has spellings it offers them in a list
// window; the Archangel's and Ruling Angel's rows answer with a note on row 23.
#pragma once

namespace tablet {

// Called by the main loop with the text row (6-23) where the left button went up at column 39 or
// beyond. Rows 10-15 ask for a Senior's spellings, 16 the Kerub's, 18 the intelligence's, 19 the
// control force's, 21 the Spirit's; 17 and 20 write "CASE 17" and "CASE 20" on row 23; the other
// rows do nothing. Does nothing before a tablet has been chosen.
void on_panel_click(int row);

}  // namespace tablet

// SPDX-License-Identifier: MIT
// Loading the chosen tablet's letters from the tablet file's text, read at start-up into
// buffers::spirit_text, into buffers::tablet_grid.
#pragma once

namespace tablet {

// Parses the section of `key` (1-4) into the grid and returns true. A section that breaks the
// layout, or a text without it (spirit.txt missing or unreadable), is refused: it is reported on
// the message line by a text that names the tablet, the grid is emptied as before any tablet was
// loaded, and the result is false.
bool load_tablet(int key);

}  // namespace tablet

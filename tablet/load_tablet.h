// Loading the chosen tablet's letters from the tablet file's text, read at start-up into
// buffers::spirit_text, into buffers::tablet_grid.
#pragma once

namespace tablet {

// Parses the section of `key` (1-4) into the grid. A section that breaks the layout, or a text
// without it (spirit.txt missing or unreadable), leaves the grid as it was and is reported by one
// line centred on row 24 that names the tablet.
void load_tablet(int key);

}  // namespace tablet

// SPDX-License-Identifier: MIT
// The information panel on the right half of the main screen: its labels, the names after them,
// and the alternatives markers, drawn as its table (tablet/panel_table.h) places them. Drawing
// only; the names come from the buffers of buffers/shared_buffers.h.
#pragma once

#include <string>

#include "tablet/name_derivation.h"
#include "tablet/screen_layout.h"

namespace tablet {

// The 17 labels, each at kPanelLabelColumn in attribute 7.
void draw_panel_labels();
// The label of panel row `row` (kFirstPanelLabelRow to kLastPanelLabelRow), as drawn
// ("Spirit: "); "" for any other row.
std::string panel_label(int row);

// Composes the Archangel and the Ruling Angel, then writes every name in attribute 7 (each
// Senior with its marker when its spellings can be offered) and the Number of Spirit, the
// gematric value of the Spirit, when it is not zero. Labels and the four square names' markers
// are not written; nothing to the right of a name is cleared.
void refresh_panel();

// The markers of the Spirit, Kerub, intelligence and control force: "*" beside each name that
// reads a square with alternatives, a blank beside the others.
void write_square_markers(const SquareNamesAlternatives& alternatives);

// Writes each name that a change of sub-quadrant clears as its row's blanks, so that the shorter
// or empty names of the next click leave nothing of the old ones on the panel.
void blank_square_names();

}  // namespace tablet

// SPDX-License-Identifier: MIT
// The information panel on the right half of the main screen: its labels at column 40 of rows
// 6 to 22, the names after them, and the alternatives markers. Drawing only; the names come from
// the buffers of buffers/shared_buffers.h.
#pragma once

#include <string>

#include "tablet/name_derivation.h"

namespace tablet {

// Rows of the panel's names: the six Seniors from the first, then the names of the square,
// which a panel click acts on.
constexpr int kFirstSeniorPanelRow = 10;
constexpr int kKerubPanelRow = 16;
constexpr int kArchangelPanelRow = 17;
constexpr int kIntelligencePanelRow = 18;
constexpr int kControlForcePanelRow = 19;
constexpr int kRulingAngelPanelRow = 20;
constexpr int kSpiritPanelRow = 21;
// The panel's labels start in this column, which a click on a row may always hit.
constexpr int kPanelLabelColumn = 40;

// The 17 labels, each at column 40 in attribute 7.
void draw_panel_labels();
// The label of panel row `row` (6 to 22), as drawn ("Spirit: "); "" for any other row.
std::string panel_label(int row);

// Composes the Archangel and the Ruling Angel, then writes every name in attribute 7 (each
// Senior with its marker when its spellings can be offered) and the Number of Spirit, the
// gematric value of the Spirit, when it is not zero. Labels and the four square names' markers
// are not written; nothing to the right of a name is cleared.
void refresh_panel();

// The markers of the Spirit, Kerub, intelligence and control force: "*" beside each name that
// reads a square with alternatives, a blank beside the others.
void write_square_markers(const SquareNamesAlternatives& alternatives);

}  // namespace tablet

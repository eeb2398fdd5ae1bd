// SPDX-License-Identifier: MIT
// The information panel on the right half of the main screen: its labels at column 40 of rows
// 6 to 22, the names after them, and the alternatives markers. Drawing only; the names come from
// the buffers of buffers/shared_buffers.h.
#pragma once

#include <string>

#include "tablet/name_derivation.h"
#include "tablet/screen_layout.h"

namespace tablet {

// Rows of the panel's names, which a panel click acts on: the six Seniors from the first, then
// the names of the square, where tablet/screen_layout.h places their fields.
constexpr int kFirstSeniorPanelRow = kSeniorField.row;
constexpr int kKerubPanelRow = kKerubField.row;
constexpr int kArchangelPanelRow = kArchangelField.row;
constexpr int kIntelligencePanelRow = kIntelligenceField.row;
constexpr int kControlForcePanelRow = kControlForceField.row;
constexpr int kRulingAngelPanelRow = kRulingAngelField.row;
constexpr int kSpiritPanelRow = kSpiritField.row;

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

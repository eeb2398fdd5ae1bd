// SPDX-License-Identifier: MIT
// The names the tablet engine derives from the grid and from each other: the Name of God, the
// King and the six Seniors of the whole tablet; the Spirit, Kerub, intelligence and control force
// around a selected spirit square; and the Archangel and Ruling Angel, composed from a letter of
// the tablet spirit name. All write the name buffers of buffers/shared_buffers.h and the
// alternatives states of buffers::tablet_state; nothing here draws.
#pragma once

namespace tablet {

// The Name of God (its 3 + 4 + 5 letters of row 6 with a blank after the 3rd and the 7th), the
// King and the six Seniors, each Senior pending when one of its squares has alternatives, none
// otherwise. The Kerub, Archangel, Ruling Angel, sub-quadrant name, Spirit, intelligence and
// control force become empty. Run once a tablet has been loaded.
void derive_tablet_names();

// Every name empty, the tablet name and the sub-quadrant name included, no spirit square selected
// and every alternatives state none: the names as they stand before any tablet is chosen. The
// sub-quadrant last clicked is kept, as a tablet selection keeps it.
void clear_tablet_names();

// Which of the four square names read a square with alternatives.
struct SquareNamesAlternatives {
    bool spirit, kerub, intelligence, control_force;
};

// The Spirit, Kerub, intelligence and control force read around the spirit square (column, row)
// from their principal letters.
SquareNamesAlternatives derive_square_names(int column, int row);

// Archangel: the tablet spirit name's first letter and the Kerub as it stands. Ruling Angel: the
// letter the sub-quadrant picks from the tablet spirit name and the Spirit as it stands. Both are
// empty while no tablet is chosen; the Ruling Angel also while no sub-quadrant is.
void derive_angel_names();

}  // namespace tablet

// SPDX-License-Identifier: MIT
// A tablet's squares as the atlas shows them beside its names: the 13 x 12 letters as a table
// headed by their row and column numbers (from 1, as the names' squares are written), and the
// tablet's picture with the same numbers round it.
#pragma once

#include <string>

#include "buffers/tablet_state.h"
#include "tablet/geometry.h"

namespace atlasmaker {

// The letters as a <table>: a head row of the column numbers, each row headed by its number,
// each square's text as the tablet file gives it (its principal letter, then any variant
// letters, set apart). The page's script makes it one keyboard stop moved through by the arrow
// keys.
std::string letter_table(const tablet::TabletInfo& tablet, const buffers::TabletGrid& grid);

// The tablet's picture, cut to what the tablet screen draws on, its squares numbered round it,
// with the square geometry the page's script outlines names by.
std::string tablet_figure(const tablet::TabletInfo& tablet);

}  // namespace atlasmaker

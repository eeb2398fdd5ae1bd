// SPDX-License-Identifier: MIT
// The atlas's links to the program: for each name, the link (as the page reads it after its '#')
// to a screen of veldran that shows the name. A Spirit and its Ruling Angel: their own spirit
// square; a Kerub and its Archangel: the top spirit square of the Kerub's column; an intelligence
// and a control force: the sub-quadrant's first spirit square; a name of the whole tablet, the
// tablet spirit name among them: the tablet. Written only into an atlas that lies beside the page.
#pragma once

#include <string>

#include "tablet/tablet_names.h"

namespace atlasmaker {

std::string program_fragment(const tablet::TabletInfo& tablet, const tablet::ListedName& name);

}  // namespace atlasmaker

// SPDX-License-Identifier: MIT
// The names the four tablets give, as dictionary entries: each tablet's spirit name, the three
// divine names of its Name of God, its King and six Seniors, and for each of its four
// sub-quadrants the intelligence, the control force, the four Kerubs of the kerub row and the
// sixteen Spirits of the spirit squares, all from their principal letters and read by the tablet
// engine's own squares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dictmaker {

struct NamedWord {
    std::string word;   // upper case
    std::string gloss;  // what the name is and where it stands: "KERUB, WATER OF FIRE"
};

struct TabletNames {
    std::vector<NamedWord> names;  // tablet by tablet, each name once with its gloss
    std::string error;             // a tablet section that cannot be read; names is then empty
};

// Reads the four tablets from the text of the tablet file (line ends already single line feeds).
TabletNames tablet_names(std::string_view tablet_text);

}  // namespace dictmaker

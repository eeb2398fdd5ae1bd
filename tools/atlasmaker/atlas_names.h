// SPDX-License-Identifier: MIT
// The names one tablet gives, as the atlas lists them: the tablet spirit name, the three Names
// of God, the King and the six Seniors, and for each sub-quadrant its intelligence, control
// force, four Kerubs with their Archangels and sixteen Spirits with their Ruling Angels. Every
// name is read by the tablet engine's own squares and letter readers, its spellings enumerated by
// the engine's own enumeration, its value summed with the program's letter table.
#pragma once

#include <string>
#include <vector>

#include "buffers/tablet_state.h"
#include "tablet/geometry.h"

namespace atlasmaker {

enum class NameKind {
    tablet_spirit,
    god,
    king,
    senior,
    intelligence,
    control_force,
    kerub,
    archangel,
    spirit,
    ruling_angel,
};

struct AtlasName {
    NameKind kind = NameKind::king;
    std::string label;    // as the panel labels it: "Senior 1 (Mars)", "Kerub", ...
    std::string letters;  // the principal letters, in the tablet file's case
    int value = 0;        // the gematric value (for a Spirit, its Number of Spirit)
    // The squares read, in reading order. An angel lists the squares of the Kerub or Spirit it
    // carries; its first letter is `prefix`, from the tablet spirit name.
    std::vector<tablet::Square> squares;
    char prefix = '\0';
    // Whether the panel marks the name with "*": one of its squares holds variant letters.
    bool marked = false;
    // The engine's spellings (entry 0 the principal letters), for the names that have a list;
    // empty for the others. `all_spellings` is the product of the squares' reading counts, which
    // can exceed the engine's table.
    std::vector<std::string> spellings;
    long all_spellings = 0;
};

// NOLINTNEXTLINE(bugprone-reserved-identifier): the compiler's own name, copying the arrays
struct SubQuadrantNames {
    buffers::SubQuadrant quadrant = buffers::SubQuadrant::none;
    AtlasName intelligence;
    AtlasName control_force;
    AtlasName kerubs[4];      // by the spirit column they start at, in cyclic order
    AtlasName archangels[4];  // the Archangel of each Kerub
    AtlasName spirits[16];    // spirit rows top to bottom, spirit columns in cyclic order
    AtlasName ruling_angels[16];
};

// NOLINTNEXTLINE(bugprone-reserved-identifier): the compiler's own name, copying the arrays
struct TabletNames {
    const tablet::TabletInfo* tablet = nullptr;
    AtlasName spirit_name;
    AtlasName gods[3];  // the Name of God's three parts: 3, 4 and 5 letters
    AtlasName king;
    AtlasName seniors[buffers::kSeniorCount];
    SubQuadrantNames quadrants[4];  // AIR, WATER, FIRE, EARTH
};

// The planets of the six Seniors, Senior 1 first, as the panel names them.
extern const char* const kSeniorPlanets[buffers::kSeniorCount];

// The sub-quadrants in the order the atlas shows them.
constexpr buffers::SubQuadrant kSubQuadrants[] = {
    buffers::SubQuadrant::air, buffers::SubQuadrant::water, buffers::SubQuadrant::fire,
    buffers::SubQuadrant::earth};

// The sub-quadrant's element name without the panel's padding: "AIR", "WATER", ...
std::string element_name(buffers::SubQuadrant quadrant);

// Every name of `tablet` from its letters.
TabletNames tablet_names(const tablet::TabletInfo& tablet, const buffers::TabletGrid& grid);

}  // namespace atlasmaker

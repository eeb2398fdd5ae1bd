// SPDX-License-Identifier: MIT
// The names one tablet gives, as the atlas lists them: the tablet's list of names read with the
// tablet engine's own squares and letter readers, each with its spellings from the engine's own
// enumeration, its value from the program's letter table, and the anchor of its row.
//
// Anchors. A name's row on its tablet's page has the id "TABLET-NAME", TABLET the tablet's name
// in lower case ("fire"), NAME by its role:
//   spirit-name, god-1 to god-3 (the Name of God's parts), king, senior-1 to senior-6;
//   ELEMENT-intelligence, ELEMENT-control-force, for the sub-quadrant ELEMENT ("air");
//   ELEMENT-kerub-R-C, ELEMENT-archangel-R-C: the Kerub's first square, row R and column C;
//   ELEMENT-spirit-R-C, ELEMENT-ruling-angel-R-C: the Spirit's first square, its spirit square.
// Rows and columns are counted from 1 at the top left, as the pages show squares: "fire-air-
// spirit-3-2" is the Spirit read from row 3, column 2 of the FIRE tablet. Other pages link a name
// as "fire.html#fire-air-spirit-3-2".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "buffers/tablet_state.h"
#include "tablet/tablet_names.h"

namespace atlasmaker {

struct AtlasName {
    tablet::ListedName listed;  // its role, its place and its squares in reading order
    std::string id;             // the anchor of its row
    std::string label;          // as the panel labels it: "Senior 1 (Mars)", "Kerub", ...
    std::string letters;        // the principal letters, in the tablet file's case
    int value = 0;              // the gematric value (for a Spirit, its Number of Spirit)
    char prefix = '\0';         // an angel's first letter, from the tablet spirit name
    // Whether the panel marks the name with "*": one of its squares holds variant letters.
    bool marked = false;
    // The engine's spellings (entry 0 the principal letters), for the names that have a list;
    // empty for the others. `all_spellings` is the product of the squares' reading counts, which
    // can exceed the engine's table.
    std::vector<std::string> spellings;
    long all_spellings = 0;
    // The Name of God's parts and the King: the readings of their squares other than the
    // principal letters, which the program alone reads, in the spellings' order (the first
    // square's letters changing fastest), at most kMostOtherReadings of `all_readings` - 1.
    std::vector<std::string> other_readings;
    long all_readings = 0;
    // Every other form the search finds the name by: its spellings after the first, its other
    // readings, and for an angel its first letter before each spelling of its Kerub or Spirit.
    std::vector<std::string> search_forms;
};

constexpr std::size_t kMostOtherReadings = 47;

// The readings of `squares` (`count` of them) in odometer order, the first square's letters
// changing fastest, the principal letters first; at most `most` of them. `total` is how many
// there are in all.
std::vector<std::string> square_readings(const buffers::TabletGrid& grid,
                                         const tablet::Square* squares, int count, std::size_t most,
                                         long& total);

struct TabletNames {
    const tablet::TabletInfo* tablet = nullptr;
    std::vector<AtlasName> names;  // in the list's order, tablet::kTabletNameCount of them
};

// The role as the pages name it in ids and data: "tablet-spirit", "god", "control-force", ...
const char* role_name(tablet::NameRole role);

// Square (column, row) as the atlas writes it: "(ROW, COLUMN)", both counted from 1.
std::string square_text(const tablet::Square& square);

// Every name of `tablet` from its letters.
TabletNames tablet_names(const tablet::TabletInfo& tablet, const buffers::TabletGrid& grid);

}  // namespace atlasmaker

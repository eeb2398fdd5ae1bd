// SPDX-License-Identifier: MIT
// The names every tablet gives, as one list: the tablet spirit name, the three parts of the Name
// of God, the King and the six Seniors, then for each sub-quadrant its intelligence, its control
// force, its four Kerubs each with its Archangel and its sixteen Spirits each with its Ruling
// Angel. Each entry says what the name is, where it stands and which squares it reads, in
// reading order. The dictionary maker, the atlas maker and the panel's labels take the names,
// the Seniors' planets and the sub-quadrants' order from here.
#pragma once

#include <cstdint>

#include "tablet/geometry.h"
#include "tablet/name_squares.h"

namespace tablet {

enum class NameRole : std::uint8_t {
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

// The planets of the six Seniors, Senior 1 first, as the panel names them.
constexpr const char* kSeniorPlanets[buffers::kSeniorCount] = {"Mars",  "Jupiter", "Luna",
                                                               "Venus", "Mercury", "Saturn"};

// The sub-quadrants in the order every list of names gives them.
constexpr SubQuadrant kSubQuadrantOrder[] = {SubQuadrant::air, SubQuadrant::water,
                                             SubQuadrant::fire, SubQuadrant::earth};

// The most squares a name reads: the King's eight.
constexpr int kMaxListedSquares = kKingLetters;
// The most letters a name has, the King's eight; an angel has its prefix and at most four more.
constexpr int kMaxListedLetters = kKingLetters;

struct ListedName {
    NameRole role = NameRole::tablet_spirit;
    SubQuadrant quadrant = SubQuadrant::none;  // none for a name of the whole tablet
    // Which of its role and place: the Name of God's part (0-2), the Senior (0-5), the Kerub
    // and its Archangel (0-3, by the spirit column the Kerub starts at, in cyclic order), the
    // Spirit and its Ruling Angel (0-15: spirit rows top to bottom, each in cyclic column order);
    // 0 for the others.
    int index = 0;
    // The squares read, in reading order. An angel reads those of its Kerub or Spirit after one
    // letter of the tablet spirit name; the tablet spirit name reads none.
    int count = 0;
    Square squares[kMaxListedSquares] = {};
};

// Names of one tablet: 1 + 3 + 1 + 6 of the whole tablet, first, then 2 + 4 x 2 + 16 x 2 of each
// sub-quadrant in turn.
constexpr int kTabletWideNames = 11;
constexpr int kSubQuadrantNames = 42;
constexpr int kTabletNameCount = kTabletWideNames + 4 * kSubQuadrantNames;

// Entry `i` (0 to kTabletNameCount - 1) of the list, the same for every tablet.
ListedName listed_name(int i);

// Whether the name has a spellings list: the Seniors and the four names read around a spirit
// square. `out` is then its squares as the spellings and the panel's markers take them.
bool spelled_squares(const ListedName& name, NameSquares& out);

// The first letter of an angel, from the spirit name of `tablet`: the Archangel's is its first
// letter, the Ruling Angel's the one its sub-quadrant picks; '\0' for any other name.
char angel_prefix(const TabletInfo& tablet, const ListedName& name);

// The name's principal letters as the panel shows them, terminated, into `out` (room for
// kMaxListedLetters + 1 bytes): an angel's prefix first, the tablet spirit name from `tablet`.
void read_listed_letters(const TabletInfo& tablet, const buffers::TabletGrid& grid,
                         const ListedName& name, char* out);

// The sub-quadrant's element name without the panel's padding: "AIR", "WATER", ...; must not be
// none.
const char* element_name(SubQuadrant quadrant);

}  // namespace tablet

// SPDX-License-Identifier: MIT
// Golden Dawn colouring of a tablet's squares, shared by the tablet pictures and the splash
// picture: the great cross (row 6, columns 5 and 6) and the four Calvary crosses (each
// sub-quadrant's cross column and second row) are lettered black on white; the kerubic and
// servient squares carry the tablet's elemental colour, lettered in its flashing colour.
#pragma once

#include <cstdint>

namespace picmaker {

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kBrown = 6;
constexpr std::uint8_t kLightGrey = 7;
constexpr std::uint8_t kDarkGrey = 8;
constexpr std::uint8_t kLightRed = 12;
constexpr std::uint8_t kYellow = 14;
constexpr std::uint8_t kWhite = 15;

struct ElementColours {
    std::uint8_t ground;        // kerubic and servient squares
    std::uint8_t letters;       // their letters
    std::uint8_t title;         // the tablet's name
    std::uint8_t title_shadow;  // and its shadow
};

// Tablet key 1 AIR: yellow / mauve; 2 WATER: blue / orange; 3 FIRE: red / green; 4 EARTH: black /
// white, with dark grey for black, which is the screen's own background.
ElementColours element_colours(int key);

// Whether square (column, row) lies on the great cross or on a Calvary cross.
bool on_a_cross(int column, int row);

}  // namespace picmaker

// SPDX-License-Identifier: MIT
// The square kinds and element colours of the tablet pictures and the splash picture.
#include "tools/picmaker/tablet_colours.h"

namespace picmaker {

ElementColours element_colours(int key) {
    switch (key) {
        case 1:
            return {kYellow, 5, kYellow, kBrown};
        case 2:
            return {1, kBrown, 9, 1};
        case 3:
            return {4, 10, kLightRed, 4};
        default:
            return {kDarkGrey, kWhite, kWhite, kDarkGrey};
    }
}

bool on_a_cross(int column, int row) {
    if (row == 6 || column == 5 || column == 6) return true;
    const int cross_column = column < 5 ? 2 : 9;
    const int cross_bar_row = row < 6 ? 1 : 8;
    return column == cross_column || row == cross_bar_row;
}

}  // namespace picmaker

// SPDX-License-Identifier: MIT
#include "ui/places.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui::PlaceGroup;
using ui::PlaceKind;

// Flattens the groups, in the order given, into one string, each name followed by a space and the
// current place by "* ", so a single comparison checks membership, order and the current mark.
std::string names(const std::vector<const PlaceGroup*>& groups) {
    std::string text;
    for (const PlaceGroup* group : groups) {
        for (const ui::Place& place : group->places()) {
            text += place.name;
            text += place.current ? "* " : " ";
        }
    }
    return text;
}

// No group is handed to the lookup, so what it returns follows from which groups are alive; the
// nested blocks set those lifetimes.
TEST(Places, TheNewestModalGroupWithPlacesTakesTheClicks) {
    PlaceGroup bar(false);
    bar.set({ui::cell_place(PlaceKind::menu_title, 1, 3, 8, "Enochian")});
    EXPECT_EQ(names(ui::current_place_groups()), "Enochian ");
    {
        PlaceGroup list(true);
        list.set({ui::cell_place(PlaceKind::menu_item, 3, 2, 14, "Analyze word"),
                  ui::cell_place(PlaceKind::menu_item, 4, 2, 14, "Select tablet")});
        // The index counts from 0, so 1 puts the star on "Select tablet".
        list.set_current(1);
        EXPECT_EQ(names(ui::current_place_groups()), "Analyze word Select tablet* ");
        {
            PlaceGroup help(true);
            help.set({ui::cell_place(PlaceKind::button, 20, 38, 4, "OK")});
            EXPECT_EQ(names(ui::current_place_groups()), "OK ");
            // A dialog gone from the screen, whose group still stands, takes nothing.
            help.set({});
            EXPECT_EQ(names(ui::current_place_groups()), "Analyze word Select tablet* ");
        }
        EXPECT_EQ(names(ui::current_place_groups()), "Analyze word Select tablet* ");
    }
    EXPECT_EQ(names(ui::current_place_groups()), "Enochian ");
}

TEST(Places, ACellPlaceIsInFramePixelsAndALongNameIsCut) {
    const ui::Place place =
        ui::cell_place(PlaceKind::menu_item, 3, 2, 14, std::string(60, 'x').c_str());
    // Column 2 starts at (2 - 1) * 8 = 8, row 3 at (3 - 1) * 14 = 28, and 14 columns are 112
    // pixels wide.
    EXPECT_EQ(place.x, 8);
    EXPECT_EQ(place.y, 28);
    EXPECT_EQ(place.width, 112);
    EXPECT_EQ(place.height, 14);
    EXPECT_EQ(std::string(place.name), std::string(ui::Place::kNameBytes - 1, 'x'));
}

}  // namespace

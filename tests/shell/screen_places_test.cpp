// SPDX-License-Identifier: MIT
// The screen's places as the web page's named controls get them: the WATER tablet's spirit
// squares by row, column and letter, the selected one current, the panel's rows with spellings
// and the square's names, and nothing of the tablet while a dialog takes the clicks.
#include "shell/screen_places.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/tablet/tablet_fixture.h"
#include "ui/places.h"

namespace {

std::vector<std::string> lines_of(const std::string& kind) {
    std::vector<std::string> found;
    std::istringstream text(shell::screen_places_text());
    for (std::string line; std::getline(text, line);) {
        if (line.rfind(kind + "\t", 0) == 0) found.push_back(line);
    }
    return found;
}

class ScreenPlaces : public test_tablet::TabletTest {};

TEST_F(ScreenPlaces, TheTabletsSpiritSquaresAndThePanelsRowsWithSpellings) {
    EXPECT_TRUE(lines_of("square").empty()) << "no tablet chosen yet";
    use_tablet_text(test_tablet::shipped_tablet_text());
    open(2);
    const auto squares = lines_of("square");
    ASSERT_EQ(squares.size(), 64U);
    EXPECT_EQ(squares[2], "square\t0\t93\t88\t19\t16\trow 3, column 4, c");

    click_square(3, 2);
    EXPECT_EQ(lines_of("square")[2], "square\t1\t93\t88\t19\t16\trow 3, column 4, c");
    int current = 0;
    for (const std::string& line : lines_of("square")) current += line[7] == '1' ? 1 : 0;
    EXPECT_EQ(current, 1);
    const auto names = lines_of("names");
    ASSERT_EQ(names.size(), 1U);
    EXPECT_NE(names[0].find("\tSpirit: coTo, Kerub: AdTa, Archangel: HAdTa"), std::string::npos)
        << names[0];
    const auto rows = lines_of("row");
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(rows[0], "row\t0\t312\t154\t320\t14\tSenior 3 (Luna): laoaxrp, spellings");
    EXPECT_EQ(rows[1], "row\t0\t312\t182\t320\t14\tSenior 5 (Mercury): soniznt, spellings");

    ui::PlaceGroup dialog(true);
    dialog.set({ui::cell_place(ui::PlaceKind::button, 20, 38, 4, "OK")});
    EXPECT_TRUE(lines_of("square").empty());
    EXPECT_EQ(lines_of("button"), std::vector<std::string>{"button\t0\t296\t266\t32\t14\tOK"});
}

}  // namespace

// SPDX-License-Identifier: MIT
// The screen's places as the web page's named controls get them: the WATER tablet's spirit
// squares by row, column and letters, the selected one current, the panel's rows with spellings
// and the square's names, and nothing of the tablet while a dialog or a window takes the clicks.
#include "shell/screen_places.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/text_cell.h"
#include "tablet/screen_layout.h"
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

// The place line of panel row `row` with spellings: from the labels' column, 40 cells wide (a
// width pinned on purpose: it is the place's own, not the field's).
std::string row_line(int row, const std::string& name) {
    const platform::Pixel corner = platform::cell_corner(row, tablet::kPanelLabelColumn);
    return "row\t0\t" + std::to_string(corner.x) + "\t" + std::to_string(corner.y) + "\t" +
           std::to_string(40 * platform::kCellWidth) + "\t" +
           std::to_string(platform::kCellHeight) + "\t" + name + ", spellings";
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
    EXPECT_EQ(rows[0], row_line(tablet::kSeniorField.row + 2, "Senior 3 (Luna): laoaxrp"));
    EXPECT_EQ(rows[1], row_line(tablet::kSeniorField.row + 4, "Senior 5 (Mercury): soniznt"));

    ui::PlaceGroup dialog(true);
    dialog.set({ui::cell_place(ui::PlaceKind::button, 20, 38, 4, "OK")});
    EXPECT_TRUE(lines_of("square").empty());
    EXPECT_EQ(lines_of("button"), std::vector<std::string>{"button\t0\t296\t266\t32\t14\tOK"});
}

TEST_F(ScreenPlaces, ASquareIsNamedWithAllItsReadings) {
    use_tablet_text(test_tablet::shipped_tablet_text());
    open(3);
    const auto squares = lines_of("square");
    ASSERT_EQ(squares.size(), 64U);
    const auto named = [&](const std::string& name) {
        for (const std::string& line : squares) {
            if (line.size() >= name.size() &&
                line.compare(line.size() - name.size(), name.size(), name) == 0)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(named("\trow 4, column 2, p or b"));
}

// A window over the screen takes the clicks: neither the tablet nor a lasting group (the menu
// bar) behind it is offered, but the window's own dialog is.
TEST_F(ScreenPlaces, NothingBehindAnOpenWindow) {
    use_tablet_text(test_tablet::shipped_tablet_text());
    open(2);
    ui::PlaceGroup bar(false);
    bar.set({ui::cell_place(ui::PlaceKind::menu_title, 1, 3, 8, "Enochian")});
    ASSERT_EQ(lines_of("square").size(), 64U);
    ASSERT_EQ(lines_of("menu").size(), 1U);

    const int window = 0;
    ui::note_window_open(&window, 7, 20, 17, 60);
    EXPECT_TRUE(lines_of("square").empty());
    EXPECT_TRUE(lines_of("row").empty());
    EXPECT_TRUE(lines_of("names").empty());
    EXPECT_TRUE(lines_of("menu").empty());
    EXPECT_EQ(lines_of("window").size(), 1U);
    {
        ui::PlaceGroup dialog(true);
        dialog.set({ui::cell_place(ui::PlaceKind::button, 13, 38, 4, "Word")});
        EXPECT_EQ(lines_of("button").size(), 1U);
    }
    ui::note_window_closed(&window);
    EXPECT_EQ(lines_of("square").size(), 64U);
    EXPECT_EQ(lines_of("menu").size(), 1U);
}

}  // namespace

// SPDX-License-Identifier: MIT
// Panel clicks: the spellings lists of the names with alternatives, their windows and click
// rules, which name the shared table holds, and the messages of the other rows.
#include "tablet/selection_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/tablet/tablet_fixture.h"

namespace {

using tablet::SpelledName;
using test_tablet::plain_squares;
using test_tablet::Squares;

// AIR's spirit square (0, 2) reads its Spirit from row 2, columns 0, 1, 3, 4, and its Kerub from
// row 0 at the same columns. Here they have 2 and 12 spellings; Senior 1 (row 6, columns 6 down
// to 0) has 2 and Senior 2 (column 5, rows 6 up to 0) has 3.
Squares alternatives_squares() {
    Squares squares = plain_squares();
    squares[0][2] = "ab";
    squares[0][0] = "kl";
    squares[1][0] = "mn";
    squares[3][0] = "opq";
    squares[4][6] = "st";
    squares[5][3] = "uvw";
    return squares;
}

class SelectionWindow : public test_tablet::TabletTest {
protected:
    SelectionWindow() {
        use_squares(alternatives_squares());
        open(1);
    }

    // Asks for the spellings of the name on panel row `row`; the list is judged, then the click
    // at (pick_row, pick_col) chooses.
    platform::DecodedScreen ask(int row, int pick_row, int pick_col) {
        shoot();
        host_.click_cell(pick_row, pick_col);
        tablet::on_panel_click(row);
        EXPECT_EQ(host_.steps_left(), 0u);
        return shots_.at(shots_.size() - 1);
    }
};

TEST_F(SelectionWindow, TheSpiritListOffersEverySpellingAndTheChoiceFollowsThrough) {
    click_square(0, 2);
    const platform::DecodedScreen before = decoded();
    const std::string principal = before.text(21, 48, 4);
    const auto number_before = before.text(22, 58, 4);
    const auto list = ask(21, 10, 11);
    EXPECT_EQ(list.text(7, 8, 24), "╔══════════════════════╗");
    EXPECT_EQ(list.text(8, 10, 20), "Select a Spirit Name");
    EXPECT_EQ(test_support::attributes(list, 8, 10, 1), "0C");
    EXPECT_EQ(list.text(9, 11, 4), principal) << "entry 0 is the principal spelling";
    EXPECT_EQ(list.text(10, 11, 4), "b" + principal.substr(1));
    EXPECT_EQ(list.text(11, 11, 4), "    ");

    const platform::DecodedScreen after = decoded();
    EXPECT_EQ(after.text(21, 48, 4), "b" + principal.substr(1));
    EXPECT_EQ(after.text(20, 54, 5), "Xb" + principal.substr(1)) << "the Ruling Angel follows";
    EXPECT_NE(after.text(22, 58, 4), number_before) << "and so does the Number of Spirit";
    for (int row = 7; row <= 17; ++row) {
        EXPECT_EQ(after.text(row, 8, 24), before.text(row, 8, 24)) << "the window is gone";
    }
}

TEST_F(SelectionWindow, AHeldListIsShownAgainWithoutBeingBuiltAgain) {
    click_square(0, 2);
    ask(21, 9, 11);
    // Marks the held table: a second request for the Spirit shows it as it stands.
    std::strcpy(buffers::permutation_list->entries[1], "HELD");
    EXPECT_EQ(ask(21, 9, 11).text(10, 11, 4), "HELD");
    // The Kerub's list replaces it; the Spirit's is then built afresh.
    ask(16, 9, 11);
    EXPECT_NE(ask(21, 9, 11).text(10, 11, 4), "HELD");
    EXPECT_EQ(buffers::tablet_state->spirit_alternatives, buffers::AlternativesState::held);
    EXPECT_EQ(buffers::tablet_state->kerub_alternatives, buffers::AlternativesState::pending);
}

TEST_F(SelectionWindow, SeniorListsFollowTheSeniorAskedFor) {
    const auto first = ask(10, 9, 11);  // Senior 1
    EXPECT_EQ(first.text(8, 10, 20), "Select a Senior Name");
    EXPECT_EQ(first.text(7, 32, 1), "╗");
    const std::string senior1 = first.text(10, 11, 7);
    ask(11, 11, 11);  // Senior 2: its third spelling
    const auto again = ask(10, 10, 11);
    EXPECT_EQ(again.text(10, 11, 7), senior1) << "Senior 1's list, built again";
    EXPECT_EQ(decoded().text(10, 60, 7), senior1);
    EXPECT_EQ(decoded().text(11, 63, 1), "w") << "Senior 2 keeps its chosen spelling";
    EXPECT_EQ(decoded().text(10, 68, 1), "*") << "markers stay";
}

TEST_F(SelectionWindow, TheKerubListFillsColumnsOfEight) {
    click_square(0, 2);
    const auto list = ask(16, 10, 20);
    EXPECT_EQ(list.text(8, 10, 19), "Select a Kerub Name");
    EXPECT_EQ(list.text(7, 40, 1), "╗");
    for (int j = 0; j < 12; ++j) {
        EXPECT_NE(list.text(9 + j % 8, 11 + 8 * (j / 8), 4), "    ") << j;
    }
    EXPECT_EQ(list.text(13, 19, 4), "    ") << "the second column holds four";
    EXPECT_EQ(decoded().text(16, 47, 4), list.text(10, 19, 4)) << "row 10, column 20: entry 9";
}

TEST_F(SelectionWindow, AListLongerThanItsWindowShowsTheEntriesThatFit) {
    Squares squares = alternatives_squares();
    squares[1][2] = "cd";
    squares[3][2] = "efg";  // the Spirit of (0, 2): 2 x 2 x 3 x 1 = 12 spellings
    use_squares(squares);
    open(1);
    click_square(0, 2);
    const auto list = ask(21, 16, 11);
    EXPECT_EQ(list.text(16, 11, 4), std::string(buffers::permutation_list->entries[7]));
    EXPECT_EQ(list.text(17, 8, 24), "╚══════════════════════╝") << "the frame stays whole";
    EXPECT_EQ(decoded().text(21, 48, 4), std::string(buffers::permutation_list->entries[7]));
}

TEST_F(SelectionWindow, ClickRulesOfTheListWindows) {
    struct Case {
        SpelledName name;
        int count, row, col;
        int entry;
    };
    const Case cases[] = {
        {SpelledName::kerub, 12, 10, 20, 9},   {SpelledName::kerub, 12, 17, 20, -1},
        {SpelledName::kerub, 12, 13, 20, -1},  {SpelledName::kerub, 12, 8, 12, -1},
        {SpelledName::kerub, 12, 16, 12, 7},   {SpelledName::kerub, 12, 9, 24, 0},
        {SpelledName::kerub, 12, 9, 9, -1},    {SpelledName::kerub, 32, 16, 34, 31},
        {SpelledName::kerub, 40, 16, 79, 31},  {SpelledName::kerub, 3, 11, 70, 2},
        {SpelledName::kerub, 3, 12, 11, -1},   {SpelledName::spirit, 2, 10, 79, 1},
        {SpelledName::spirit, 2, 11, 11, -1},  {SpelledName::senior, 12, 16, 11, 7},
        {SpelledName::senior, 12, 17, 11, -1}, {SpelledName::senior, 12, 8, 11, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tablet::entry_at(c.name, c.count, c.row, c.col), c.entry)
            << static_cast<int>(c.name) << " of " << c.count << " at " << c.row << "," << c.col;
    }
}

TEST_F(SelectionWindow, IgnoredClicksKeepTheWindowWaiting) {
    click_square(0, 2);
    host_.click_cell(8, 12);   // the title
    host_.click_cell(11, 12);  // below the two entries
    host_.click_cell(10, 9);   // left of column 10
    host_.click_cell(10, 60);  // beyond the right edge: taken
    tablet::on_panel_click(21);
    EXPECT_EQ(host_.steps_left(), 0u);
    EXPECT_EQ(decoded().text(21, 48, 1), "b");
}

TEST_F(SelectionWindow, MessagesOfThePanelRows) {
    struct Case {
        int row;
        int message_row;
        const char* text;
        const char* attributes;  // of its first character
    };
    // Before a square is selected: no Senior 3 spellings, and the square names undefined.
    const Case cases[] = {
        {12, 24, " NO PERMUTATIONS!", "07"},
        {16, 24, "ERROR!  Spirit not defined", "0C"},
        {18, 24, "ERROR!  Spirit not defined", "0C"},
        {19, 24, "ERROR!  Spirit not defined", "0C"},
        {21, 24, "ERROR!  Spirit not defined", "0C"},
        {17, 23, "CASE 17", "07"},
        {20, 23, "CASE 20", "07"},
    };
    for (const Case& c : cases) {
        open(1);
        tablet::on_panel_click(c.row);
        const platform::DecodedScreen screen = decoded();
        const int length = static_cast<int>(std::strlen(c.text));
        const int col = 40 - length / 2;
        EXPECT_EQ(screen.text(c.message_row, col, length), c.text) << c.row;
        EXPECT_EQ(test_support::attributes(screen, c.message_row, col + 1, 1), c.attributes);
    }
    // With a square selected, a name without alternatives clears the error first.
    open(1);
    tablet::on_panel_click(21);
    click_square(0, 2);
    tablet::on_panel_click(18);
    EXPECT_EQ(decoded().text(24, 27, 27), "      NO PERMUTATIONS!     ");
    for (int row : {6, 7, 8, 9, 22, 23}) {
        const auto before = frame_bytes();
        tablet::on_panel_click(row);
        EXPECT_EQ(frame_bytes(), before) << row;
    }
}

}  // namespace

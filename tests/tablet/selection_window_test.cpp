// SPDX-License-Identifier: MIT
// Panel clicks: the spellings lists of the names with alternatives, their windows and click
// rules, which name the shared table holds, and the messages of the other rows.
#include "tablet/selection_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/tablet/tablet_fixture.h"

namespace {

using tablet::kControlForceField;
using tablet::kIntelligenceField;
using tablet::kKerubField;
using tablet::kRulingAngelField;
using tablet::kSeniorField;
using tablet::kSpiritField;
using tablet::SpelledName;
using test_tablet::Cell;
using test_tablet::field_text;
using test_tablet::list_entry;
using test_tablet::plain_squares;
using test_tablet::Squares;

constexpr const tablet::ListWindowLayout& kWindow = tablet::kListWindow;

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

    // Asks for the spellings of the name in `field` (a Senior's: Senior `senior` + 1's); the list
    // is judged, then the click on `pick` chooses.
    platform::DecodedScreen ask(const tablet::PanelField& field, Cell pick, int senior = 0) {
        shoot();
        host_.click_cell(pick.row, pick.col);
        click_panel(field, senior);
        EXPECT_EQ(host_.steps_left(), 0u);
        return shots_.at(shots_.size() - 1);
    }
};

TEST_F(SelectionWindow, TheSpiritListOffersEverySpellingAndTheChoiceFollowsThrough) {
    click_square(0, 2);
    const platform::DecodedScreen before = decoded();
    const std::string principal = test_tablet::name_in(before, kSpiritField);
    const auto number_before = field_text(before, tablet::kNumberOfSpiritField);
    const auto list = ask(kSpiritField, list_entry(1));
    EXPECT_EQ(test_tablet::list_frame_row(list, SpelledName::spirit, true),
              "╔══════════════════════╗");
    EXPECT_EQ(test_tablet::list_title(list, SpelledName::spirit), "Select a Spirit Name");
    EXPECT_EQ(test_support::attributes(list, kWindow.title_row, kWindow.title_column, 1), "0C");
    const auto entry = [&list](int j) {
        const Cell at = list_entry(j);
        return list.text(at.row, at.col, 4);
    };
    EXPECT_EQ(entry(0), principal) << "entry 0 is the principal spelling";
    EXPECT_EQ(entry(1), "b" + principal.substr(1));
    EXPECT_EQ(entry(2), "    ");

    const platform::DecodedScreen after = decoded();
    EXPECT_EQ(test_tablet::name_in(after, kSpiritField), "b" + principal.substr(1));
    EXPECT_EQ(test_tablet::name_in(after, kRulingAngelField), "Xb" + principal.substr(1))
        << "the Ruling Angel follows";
    EXPECT_NE(field_text(after, tablet::kNumberOfSpiritField), number_before)
        << "and so does the Number of Spirit";
    for (int row = kWindow.top_row; row <= kWindow.bottom_row; ++row) {
        EXPECT_EQ(after.text(row, kWindow.left_column, 24),
                  before.text(row, kWindow.left_column, 24))
            << "the window is gone";
    }
}

TEST_F(SelectionWindow, AHeldListIsShownAgainWithoutBeingBuiltAgain) {
    click_square(0, 2);
    const Cell first = list_entry(0), second = list_entry(1);
    ask(kSpiritField, first);
    // Marks the held table: a second request for the Spirit shows it as it stands.
    std::strcpy(buffers::permutation_list->entries[1], "HELD");
    EXPECT_EQ(ask(kSpiritField, first).text(second.row, second.col, 4), "HELD");
    // The Kerub's list replaces it; the Spirit's is then built afresh.
    ask(kKerubField, first);
    EXPECT_NE(ask(kSpiritField, first).text(second.row, second.col, 4), "HELD");
    EXPECT_EQ(buffers::tablet_state->spirit_alternatives, buffers::AlternativesState::held);
    EXPECT_EQ(buffers::tablet_state->kerub_alternatives, buffers::AlternativesState::pending);
}

TEST_F(SelectionWindow, SeniorListsFollowTheSeniorAskedFor) {
    const Cell second = list_entry(1);
    const auto first = ask(kSeniorField, list_entry(0));  // Senior 1
    EXPECT_EQ(test_tablet::list_title(first, SpelledName::senior), "Select a Senior Name");
    EXPECT_EQ(first.text(kWindow.top_row,
                         test_tablet::list_of(SpelledName::senior).window_right_column, 1),
              "╗");
    const std::string senior1 = first.text(second.row, second.col, 7);
    ask(kSeniorField, list_entry(2), 1);  // Senior 2: its third spelling
    const auto again = ask(kSeniorField, second);
    EXPECT_EQ(again.text(second.row, second.col, 7), senior1) << "Senior 1's list, built again";
    EXPECT_EQ(test_tablet::name_in(decoded(), kSeniorField), senior1);
    EXPECT_EQ(field_text(decoded(), kSeniorField, 0, 1).substr(3, 1), "w")
        << "Senior 2 keeps its chosen spelling";
    EXPECT_EQ(test_tablet::marker(decoded(), kSeniorField), "*") << "markers stay";
}

TEST_F(SelectionWindow, TheKerubListFillsColumnsOfEight) {
    click_square(0, 2);
    const Cell entry9 = list_entry(9, true);
    const auto list = ask(kKerubField, {entry9.row, entry9.col + 1});
    EXPECT_EQ(test_tablet::list_title(list, SpelledName::kerub), "Select a Kerub Name");
    EXPECT_EQ(
        list.text(kWindow.top_row, test_tablet::list_of(SpelledName::kerub).window_right_column, 1),
        "╗");
    for (int j = 0; j < 12; ++j) {
        const Cell at = list_entry(j, true);
        EXPECT_NE(list.text(at.row, at.col, 4), "    ") << j;
    }
    const Cell entry12 = list_entry(12, true);
    EXPECT_EQ(list.text(entry12.row, entry12.col, 4), "    ") << "the second column holds four";
    EXPECT_EQ(panel(kKerubField), list.text(entry9.row, entry9.col, 4)) << "entry 9";
}

TEST_F(SelectionWindow, AListLongerThanItsWindowShowsTheEntriesThatFit) {
    Squares squares = alternatives_squares();
    squares[1][2] = "cd";
    squares[3][2] = "efg";  // the Spirit of (0, 2): 2 x 2 x 3 x 1 = 12 spellings
    use_squares(squares);
    open(1);
    click_square(0, 2);
    const Cell last = list_entry(kWindow.rows_shown - 1);
    const auto list = ask(kSpiritField, last);
    EXPECT_EQ(list.text(last.row, last.col, 4), std::string(buffers::permutation_list->entries[7]));
    EXPECT_EQ(test_tablet::list_frame_row(list, SpelledName::spirit, false),
              "╚══════════════════════╝")
        << "the frame stays whole";
    EXPECT_EQ(panel(kSpiritField), std::string(buffers::permutation_list->entries[7]));
}

// The cells here are pinned on purpose: they are the click rules as the list windows give them.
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
    const Cell second = list_entry(1), third = list_entry(2);
    host_.click_cell(kWindow.title_row, kWindow.title_column + 2);  // the title
    host_.click_cell(third.row, third.col + 1);                     // below the two entries
    host_.click_cell(second.row, second.col - 2);  // left of the column before the entries
    host_.click_cell(second.row, 60);              // beyond the right edge: taken
    click_panel(kSpiritField);
    EXPECT_EQ(host_.steps_left(), 0u);
    EXPECT_EQ(panel(kSpiritField).substr(0, 1), "b");
}

TEST_F(SelectionWindow, MessagesOfThePanelRows) {
    struct Case {
        int row;
        int message_row;
        const char* text;
        const char* attributes;  // of its first character
    };
    constexpr int kMessage = tablet::kMessageRow, kNote = tablet::kPanelNoteRow;
    // Before a square is selected: no Senior 3 spellings, and the square names undefined.
    const Case cases[] = {
        {kSeniorField.row + 2, kMessage, " NO PERMUTATIONS!", "07"},
        {kKerubField.row, kMessage, "ERROR!  Spirit not defined", "0C"},
        {kIntelligenceField.row, kMessage, "ERROR!  Spirit not defined", "0C"},
        {kControlForceField.row, kMessage, "ERROR!  Spirit not defined", "0C"},
        {kSpiritField.row, kMessage, "ERROR!  Spirit not defined", "0C"},
        {tablet::kArchangelField.row, kNote, "CASE 17", "07"},
        {kRulingAngelField.row, kNote, "CASE 20", "07"},
    };
    for (const Case& c : cases) {
        open(1);
        tablet::on_panel_click(c.row);
        const platform::DecodedScreen screen = decoded();
        const int length = static_cast<int>(std::strlen(c.text));
        const int col = test_tablet::centred_column(c.text);
        EXPECT_EQ(screen.text(c.message_row, col, length), c.text) << c.row;
        EXPECT_EQ(test_support::attributes(screen, c.message_row, col + 1, 1), c.attributes);
    }
    // With a square selected, a name without alternatives clears the error first.
    open(1);
    click_panel(kSpiritField);
    click_square(0, 2);
    click_panel(kIntelligenceField);
    EXPECT_EQ(decoded().text(kMessage), test_tablet::message_row(" NO PERMUTATIONS!"));
    // The rows without a list or a note, and the note row itself.
    for (int row : {tablet::kTabletField.row, tablet::kSubQuadrantField.row, tablet::kGodField.row,
                    tablet::kKingField.row, tablet::kNumberOfSpiritField.row, kNote}) {
        const auto before = frame_bytes();
        tablet::on_panel_click(row);
        EXPECT_EQ(frame_bytes(), before) << row;
    }
}

}  // namespace

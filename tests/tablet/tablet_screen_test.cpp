// SPDX-License-Identifier: MIT
// The tablet screen on the headless PC: the panel after a tablet is chosen, and the picture
// clicks that select squares, judged on the decoded cells.
#include <gtest/gtest.h>

#include <string>

#include "tests/tablet/tablet_fixture.h"

namespace {

using test_tablet::plain_squares;
using test_tablet::shipped_tablet_text;
using test_tablet::Squares;

// Expected panel text for one tablet. The key is the value passed to open(), counted from 1, and
// senior_marked[k] tells whether the Senior in seniors[k] is followed by an asterisk.
struct ShippedTablet {
    int key;
    const char* name;
    const char* god;
    const char* king;
    const char* seniors[6];
    bool senior_marked[6];
};

// Read off data/spirit.txt by hand: row 6 for the Name of God, the King's eight squares around
// the centre, and each Senior's seven squares out from the centre.
const ShippedTablet kShipped[] = {
    {1,
     "AIR",
     "oro ibAh aozpi",
     "baTaiVAh",
     {"hAbioro", "Aaoxaif", "hTmordA", "Ahaozpi", "AVToTar", "hipotga"},
     {false, true, false, false, false, false}},
    {2,
     "WATER",
     "mph arsl gaiol",
     "raagiosl",
     {"lsrahpm", "saiinov", "laoaxrp", "slgaiol", "soniznt", "ligdisa"},
     {false, false, true, false, true, false}},
    {3,
     "FIRE",
     "oiP teaa pDoce",
     "edLprNaa",
     {"aaetPio", "adoeoeT", "aLndVod", "aapDoce", "aNodoin", "arinnAP"},
     {false, false, true, false, false, true}},
    {4,
     "EARTH",
     "MOr dial hCtGa",
     "iCzhihal",
     {"laidrOM", "aCZinoR", "lzinopo", "alhCtGa", "ahmlicV", "liiansa"},
     {false, false, false, false, true, true}},
};

// TabletTest supplies the screen and input, and WithParamInterface adds the tablet as a parameter,
// so each tablet runs in a fresh fixture and fails under its own name.
class ShippedTabletPanel : public test_tablet::TabletTest,
                           public ::testing::WithParamInterface<ShippedTablet> {};

TEST_P(ShippedTabletPanel, ShowsTheNamesOfTheWholeTabletAndMarksSeniorsWithVariants) {
    // The tablet text has to be in place before open(), which draws the panel from it.
    use_tablet_text(shipped_tablet_text());
    const ShippedTablet& t = GetParam();
    open(t.key);
    const platform::DecodedScreen screen = decoded();
    // The name field is five cells wide, enough for WATER, so shorter names are padded: AIR is
    // expected with two trailing blanks, making 17 + 5 = 22 cells.
    EXPECT_EQ(screen.text(6, 40, 22), "TABLET SELECTED: " + std::string(t.name) +
                                          std::string(5 - std::string(t.name).size(), ' '));
    EXPECT_EQ(screen.text(8, 53, 14), t.god);
    EXPECT_EQ(screen.text(9, 54, 8), t.king);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("Senior " + std::to_string(k + 1));
        // A Senior's name has seven letters. The eighth cell must be blank, which keeps the name
        // apart from the mark in column 68.
        EXPECT_EQ(screen.text(10 + k, 60, 8), std::string(t.seniors[k]) + " ");
        EXPECT_EQ(screen.text(10 + k, 68, 1), t.senior_marked[k] ? "*" : " ");
        if (t.senior_marked[k]) {
            // The asterisk has its own attribute, 09, where the labels have 07. It is checked only
            // when a mark is expected, because an unmarked row holds a blank there.
            EXPECT_EQ(test_support::attributes(screen, 10 + k, 68, 1), "09");
        }
    }
    // Nothing is selected yet: the square names are empty and the Archangel is its letter alone.
    EXPECT_EQ(screen.text(17, 40, 16), "Archangel: " + std::string(1, "EHBN"[t.key - 1]) + "    ");
    EXPECT_EQ(screen.text(16, 47, 10), std::string(10, ' '));
    EXPECT_EQ(screen.text(21, 48, 10), std::string(10, ' '));
    EXPECT_EQ(screen.text(22, 40, 22), "Number of Spirit:     ");
    EXPECT_EQ(screen.text(24), std::string(80, ' ')) << "no message";
}

// The generator turns the tablet name into the test name suffix. GoogleTest needs these suffixes
// to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Tablets, ShippedTabletPanel, ::testing::ValuesIn(kShipped),
                         [](const auto& test) { return std::string(test.param.name); });

class TabletScreen : public test_tablet::TabletTest {
protected:
    // Loads the shipped text in the constructor, so a test can call open() at once. A test that
    // needs other squares replaces them before its own open().
    TabletScreen() { use_tablet_text(shipped_tablet_text()); }
};

TEST_F(TabletScreen, LabelsStandAtColumn40InAttribute7) {
    open(1);
    const platform::DecodedScreen screen = decoded();
    const char* labels[] = {
        "TABLET SELECTED: ", "SUB-QUADRANT: ", "Name of God: ", "Name of King: ",
        "Senior 1 (Mars): ", "Kerub: ",        "Archangel: ",   "intelligence ",
        "control_force ",    "Ruling Angel: ", "Spirit: ",      "Number of Spirit: "};
    // Runs parallel to labels: rows[i] is the row of labels[i]. Of the Seniors only the first is
    // listed, hence the jump from row 10 to row 16.
    const int rows[] = {6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 12; ++i) {
        // The labels are plain ASCII, so their byte count is also their width in cells.
        const int length = static_cast<int>(std::string(labels[i]).size());
        EXPECT_EQ(screen.text(rows[i], 40, length), labels[i]);
        EXPECT_EQ(test_support::attributes(screen, rows[i], 40, 1), "07") << labels[i];
    }
    EXPECT_EQ(screen.text(1, 36, 9), "QUORVALIS");
    EXPECT_EQ(test_support::attributes(screen, 1, 36, 1), "CF");
}

TEST_F(TabletScreen, ASpiritSquareOfAirGivesItsFourNamesAndTheAngels) {
    open(1);
    // Passes picture coordinates directly, where most other tests go through click_square. The
    // square is written column first: column 3, row 4.
    tablet::on_picture_click(93, 120);  // square (3, 4)
    const platform::DecodedScreen screen = decoded();
    EXPECT_EQ(screen.text(7, 54, 6), "AIR   ");
    // The four letters start at the clicked column and run on cyclically through the
    // sub-quadrant's columns, leaving out its cross column 2. The Kerub takes the same column
    // order from the sub-quadrant's top row.
    EXPECT_EQ(screen.text(21, 48, 4), "asSi") << "row 4, columns 3, 4, 0, 1";
    EXPECT_EQ(screen.text(16, 47, 4), "larZ") << "row 0, columns 3, 4, 0, 1";
    EXPECT_EQ(screen.text(18, 53, 6), "idoigo") << "column 2, rows 0 to 5";
    EXPECT_EQ(screen.text(19, 54, 5), "ardZa") << "row 1, columns 0 to 4";
    // Both angels are one letter put before a name already shown: E and the Kerub larZ, X and the
    // Spirit asSi.
    EXPECT_EQ(screen.text(17, 51, 5), "ElarZ");
    EXPECT_EQ(screen.text(20, 54, 5), "XasSi");
    // The sum 6 + 7 + 7 + 60 = 80 is right-aligned in four cells, which gives the two leading
    // blanks.
    EXPECT_EQ(screen.text(22, 58, 4), "  80") << "a 6 + s 7 + S 7 + i 60";
}

TEST_F(TabletScreen, FireSquaresReadTheirSpiritColumnsCyclically) {
    open(3);
    // This sub-quadrant covers columns 7 to 11 and starts at row 7, with its cross in column 9.
    // Clicking its last column makes the reading wrap at once: 11, then 7, 8 and 10.
    click_square(11, 12);
    const platform::DecodedScreen screen = decoded();
    EXPECT_EQ(screen.text(7, 54, 6), "FIRE  ");
    EXPECT_EQ(screen.text(21, 48, 4), "rACa") << "row 12, columns 11, 7, 8, 10";
    EXPECT_EQ(screen.text(16, 47, 4), "aZiZ") << "row 7, columns 11, 7, 8, 10";
    EXPECT_EQ(screen.text(18, 53, 6), "rzionr");
    EXPECT_EQ(screen.text(19, 54, 5), "nrzfm");
    EXPECT_EQ(screen.text(20, 54, 5), "MrACa");
    EXPECT_EQ(screen.text(22, 58, 4), " 412");
}

TEST_F(TabletScreen, TheAngelsTakeTheirLetterByTabletAndSubQuadrant) {
    struct Case {
        int key;
        // Rows 2 and 9 lie below the top two rows of their sub-quadrants, and columns 0 and 7 are
        // the first columns of the left and right halves, so the four pairs reach the four
        // sub-quadrants.
        int column, row;  // a spirit square of the sub-quadrant
        char archangel, ruling_angel;
    };
    // The Archangel's letter depends on the tablet alone, while the Ruling Angel's also changes
    // with the sub-quadrant. Tablet 1 keeps E throughout but goes through X, A, R and P.
    const Case cases[] = {
        {1, 0, 2, 'E', 'X'}, {1, 7, 2, 'E', 'A'}, {1, 0, 9, 'E', 'R'}, {1, 7, 9, 'E', 'P'},
        {2, 0, 2, 'H', 'C'}, {2, 7, 2, 'H', 'O'}, {2, 0, 9, 'H', 'M'}, {2, 7, 9, 'H', 'A'},
        {3, 0, 2, 'B', 'I'}, {3, 7, 2, 'B', 'T'}, {3, 0, 9, 'B', 'O'}, {3, 7, 9, 'B', 'M'},
        {4, 0, 2, 'N', 'A'}, {4, 7, 2, 'N', 'N'}, {4, 0, 9, 'N', 'T'}, {4, 7, 9, 'N', 'A'},
    };
    for (const Case& c : cases) {
        open(c.key);
        click_square(c.column, c.row);
        const platform::DecodedScreen screen = decoded();
        const std::string label =
            std::to_string(c.key) + " at " + std::to_string(c.column) + "," + std::to_string(c.row);
        EXPECT_EQ(screen.text(17, 51, 1), std::string(1, c.archangel)) << label;
        EXPECT_EQ(screen.text(20, 54, 1), std::string(1, c.ruling_angel)) << label;
        EXPECT_EQ(screen.text(17, 52, 4), screen.text(16, 47, 4))
            << "Archangel ends with the Kerub";
        EXPECT_EQ(screen.text(20, 55, 4), screen.text(21, 48, 4)) << "Ruling Angel, the Spirit";
    }
}

TEST_F(TabletScreen, ClicksThatSelectNothingBlankTheSquareMarkers) {
    Squares squares = plain_squares();
    // Squares are indexed column first, so this is column 0, row 2. Two letters in one square give
    // the Spirit a second spelling, which is what puts the asterisk in column 53.
    squares[0][2] = "ab";  // the Spirit of (0, 2) reads it
    use_squares(squares);
    open(1);
    click_square(0, 2);
    EXPECT_EQ(decoded().text(21, 53, 1), "*");
    // Kept to show that the clicks below leave the name alone and to build the expected spelling
    // at the end.
    const std::string spirit = decoded().text(21, 48, 4);

    // The great cross keeps the sub-quadrant and the names; a cross column of a sub-quadrant
    // chooses it but selects nothing. Both blank the markers.
    for (auto [column, row] : {std::pair{5, 3}, {2, 3}}) {
        // Column 5 belongs to the great cross, between the sub-quadrants. Column 2 is the cross
        // column inside AIR, the sub-quadrant already chosen, so the names are not blanked by a
        // change of sub-quadrant.
        click_square(column, row);
        const platform::DecodedScreen screen = decoded();
        EXPECT_EQ(screen.text(21, 48, 4), spirit);
        EXPECT_EQ(screen.text(7, 54, 6), "AIR   ");
        EXPECT_EQ(screen.text(21, 53, 1), " ");
        EXPECT_EQ(screen.text(16, 52, 1), " ");
    }
    // The selection and its spellings stay: the Spirit's row still offers them.
    host_.click_cell(10, 12);  // entry 1
    // The click on the entry is queued beforehand because this call takes its choice from the
    // queued input. Entry 1 swaps the first letter a for b and leaves the other three as they
    // were.
    tablet::on_panel_click(21);
    EXPECT_EQ(decoded().text(21, 48, 4), "b" + spirit.substr(1));
}

TEST_F(TabletScreen, AClickBelowTheLastRowDoesNothing) {
    open(1);
    click_square(3, 4);
    const auto before = frame_bytes();
    tablet::on_picture_click(100, 264);
    // Comparing the whole frame also proves that the names and markers stay, unlike a click on a
    // cross, which blanks the markers.
    EXPECT_EQ(frame_bytes(), before);
}

TEST_F(TabletScreen, AnotherSubQuadrantBlanksTheSquareNamesAndKeepsTheSelection) {
    open(1);
    click_square(3, 4);
    click_square(8, 0);  // the kerub row of WATER: chooses WATER, selects nothing
    const platform::DecodedScreen screen = decoded();
    EXPECT_EQ(screen.text(7, 54, 6), "WATER ");
    // Six cells take in the four letters, the blank after them and the marker cell in column 53.
    // The checks below likewise reach over the marker cells of their rows.
    EXPECT_EQ(screen.text(21, 48, 6), std::string(6, ' '));
    EXPECT_EQ(screen.text(16, 47, 6), std::string(6, ' '));
    EXPECT_EQ(screen.text(18, 53, 7), std::string(7, ' '));
    EXPECT_EQ(screen.text(19, 54, 6), std::string(6, ' '));
    // The angels lose the borrowed name but keep their own letter. E belongs to the tablet and
    // stays, while the Ruling Angel goes from X to A, the letter of the new sub-quadrant.
    EXPECT_EQ(screen.text(17, 51, 6), "E     ");
    EXPECT_EQ(screen.text(20, 54, 6), "A     ");
    EXPECT_EQ(screen.text(22, 58, 4), "  80") << "the number shown before stays";
    // The selected square is still the one in AIR although WATER is now the chosen sub-quadrant,
    // so the two must not be assumed to agree.
    EXPECT_EQ(buffers::tablet_state->selected_column, 3);
    EXPECT_EQ(buffers::tablet_state->selected_row, 4);

    // Two spirit squares of one sub-quadrant: the second replaces the names, nothing blanked.
    click_square(3, 4);
    click_square(4, 5);
    EXPECT_EQ(decoded().text(21, 48, 4), "dfmn") << "row 5, columns 4, 0, 1, 3";
}

TEST_F(TabletScreen, ChoosingATabletAgainEmptiesTheSquareNames) {
    open(3);
    // The frame of a freshly opened tablet, taken before any square is selected, is the reference
    // for the second open().
    const auto first = frame_bytes();
    click_square(1, 3);
    open(3);
    EXPECT_EQ(frame_bytes(), first);
    // Blank names alone would not show that the selection is gone. The message does, since with a
    // square selected this row offers the Spirit's spellings.
    tablet::on_panel_click(21);
    EXPECT_EQ(decoded().text(24, 27, 26), "ERROR!  Spirit not defined");
}

TEST_F(TabletScreen, ClicksBeforeAnyTabletDoNothing) {
    const auto before = frame_bytes();
    tablet::on_picture_click(93, 120);
    // These rows run from the tablet name to the last row above the message line. Without a tablet
    // none of them may draw anything, not even an error message.
    for (int row = 6; row <= 23; ++row) tablet::on_panel_click(row);
    EXPECT_EQ(frame_bytes(), before);
    EXPECT_EQ(host_.steps_left(), 0u);
}

}  // namespace

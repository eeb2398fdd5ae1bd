// SPDX-License-Identifier: MIT
// The tablet screen on the headless PC: the panel after a tablet is chosen, and the picture
// clicks that select squares, judged on the decoded cells.
#include <gtest/gtest.h>

#include <string>

#include "tests/tablet/tablet_fixture.h"

namespace {

using tablet::kArchangelField;
using tablet::kControlForceField;
using tablet::kGodField;
using tablet::kIntelligenceField;
using tablet::kKerubField;
using tablet::kKingField;
using tablet::kNumberOfSpiritField;
using tablet::kRulingAngelField;
using tablet::kSeniorField;
using tablet::kSpiritField;
using tablet::kSubQuadrantField;
using tablet::kTabletField;
using test_tablet::field_text;
using test_tablet::labelled_field;
using test_tablet::marker;
using test_tablet::name_in;
using test_tablet::plain_squares;
using test_tablet::shipped_tablet_text;
using test_tablet::Squares;

// What the panel must show for one tablet before any square is clicked. A true in senior_marked
// means that the Senior in the same place of seniors carries the star.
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

// Runs its test once for each entry of kShipped, with the entry as the parameter.
class ShippedTabletPanel : public test_tablet::TabletTest,
                           public ::testing::WithParamInterface<ShippedTablet> {};

TEST_P(ShippedTabletPanel, ShowsTheNamesOfTheWholeTabletAndMarksSeniorsWithVariants) {
    use_tablet_text(shipped_tablet_text());
    const ShippedTablet& t = GetParam();
    open(t.key);
    const platform::DecodedScreen screen = decoded();
    // The name is padded to five characters, the length of WATER and EARTH: AIR is followed by two
    // spaces and FIRE by one. Without the padding the tail of a longer name could stay on the
    // screen unnoticed.
    EXPECT_EQ(labelled_field(screen, kTabletField),
              "TABLET SELECTED: " + std::string(t.name) +
                  std::string(5 - std::string(t.name).size(), ' '));
    EXPECT_EQ(field_text(screen, kGodField), t.god);
    EXPECT_EQ(field_text(screen, kKingField), t.king);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("Senior " + std::to_string(k + 1));
        // Seven letters and the blank after them. The star is read separately by marker, so it
        // does not belong in this text.
        EXPECT_EQ(field_text(screen, kSeniorField, 1, k), std::string(t.seniors[k]) + " ");
        EXPECT_EQ(marker(screen, kSeniorField, k), t.senior_marked[k] ? "*" : " ");
        // The attribute is checked only where a star stands.
        if (t.senior_marked[k]) {
            EXPECT_EQ(test_tablet::marker_attributes(screen, kSeniorField, k), "09");
        }
    }
    // Nothing is selected yet: the square names are empty and the Archangel is its letter alone.
    EXPECT_EQ(labelled_field(screen, kArchangelField),
              "Archangel: " + std::string(1, "EHBN"[t.key - 1]) + "    ");
    EXPECT_EQ(field_text(screen, kKerubField, 6), test_tablet::blanks(kKerubField, 6));
    EXPECT_EQ(field_text(screen, kSpiritField, 6), test_tablet::blanks(kSpiritField, 6));
    EXPECT_EQ(labelled_field(screen, kNumberOfSpiritField), "Number of Spirit:     ");
    EXPECT_EQ(screen.text(tablet::kMessageRow), std::string(80, ' ')) << "no message";
}

// The tablet's name becomes the end of the test's name. GoogleTest requires such names to be
// unique and made of letters, digits or underscores, so a new entry in kShipped must keep to that.
INSTANTIATE_TEST_SUITE_P(Tablets, ShippedTabletPanel, ::testing::ValuesIn(kShipped),
                         [](const auto& test) { return std::string(test.param.name); });

// Every test here starts with the shipped text in place and no tablet opened. A test that needs
// other squares replaces them before it calls open.
class TabletScreen : public test_tablet::TabletTest {
protected:
    TabletScreen() { use_tablet_text(shipped_tablet_text()); }
};

TEST_F(TabletScreen, LabelsStandAtTheLabelColumnInAttribute7) {
    open(1);
    const platform::DecodedScreen screen = decoded();
    const struct {
        const tablet::PanelField& field;
        int senior;
        const char* label;
    } labels[] = {
        {kTabletField, 0, "TABLET SELECTED: "},
        {kSubQuadrantField, 0, "SUB-QUADRANT: "},
        {kGodField, 0, "Name of God: "},
        {kKingField, 0, "Name of King: "},
        {kSeniorField, 0, "Senior 1 (Mars): "},
        {kSeniorField, 4, "Senior 5 (Mercury): "},
        {kKerubField, 0, "Kerub: "},
        {kArchangelField, 0, "Archangel: "},
        {kIntelligenceField, 0, "intelligence "},
        {kControlForceField, 0, "control_force "},
        {kRulingAngelField, 0, "Ruling Angel: "},
        {kSpiritField, 0, "Spirit: "},
        {kNumberOfSpiritField, 0, "Number of Spirit: "},
    };
    for (const auto& l : labels) {
        // Only as many cells as the label has are compared, so the value after it does not matter.
        // The Seniors stand on consecutive rows, which is why Senior 5 is looked for four rows
        // below the field's own row.
        const int length = static_cast<int>(std::string(l.label).size());
        EXPECT_EQ(test_tablet::panel_line(screen, l.field, length, l.senior), l.label);
        EXPECT_EQ(
            test_support::attributes(screen, l.field.row + l.senior, tablet::kPanelLabelColumn, 1),
            "07")
            << l.label;
    }
    // The title's place is pinned on purpose: centred on row 1, as the main screen has it.
    EXPECT_EQ(screen.text(1, 36, 9), "QUORVALIS");
    EXPECT_EQ(test_support::attributes(screen, 1, 36, 1), "CF");
}

// The Spirit and the Kerub start at the clicked column and go round the spirit columns 0, 1, 3 and
// 4, so a click in column 3 reads 3, 4, 0, 1. Column 2 is left out because it is the cross column,
// which the intelligence reads downwards. The angels then add their letters E and X in front of
// the Kerub and the Spirit.
TEST_F(TabletScreen, ASpiritSquareOfAirGivesItsFourNamesAndTheAngels) {
    open(1);
    const tablet::PixelArea square = tablet::square_area(3, 4);
    tablet::on_picture_click(square.left, square.top);  // the top left pixel of square (3, 4)
    const platform::DecodedScreen screen = decoded();
    EXPECT_EQ(field_text(screen, kSubQuadrantField), "AIR   ");
    EXPECT_EQ(name_in(screen, kSpiritField), "asSi") << "row 4, columns 3, 4, 0, 1";
    EXPECT_EQ(name_in(screen, kKerubField), "larZ") << "row 0, columns 3, 4, 0, 1";
    EXPECT_EQ(name_in(screen, kIntelligenceField), "idoigo") << "column 2, rows 0 to 5";
    EXPECT_EQ(name_in(screen, kControlForceField), "ardZa") << "row 1, columns 0 to 4";
    EXPECT_EQ(name_in(screen, kArchangelField), "ElarZ");
    EXPECT_EQ(name_in(screen, kRulingAngelField), "XasSi");
    // Upper and lower case count alike, as s and S are both 7. The sum is set to the right in four
    // cells.
    EXPECT_EQ(field_text(screen, kNumberOfSpiritField), "  80") << "a 6 + s 7 + S 7 + i 60";
}

// Here the spirit columns are 7, 8, 10 and 11, and the click is in the last of them, so the
// reading wraps at once to 7.
TEST_F(TabletScreen, FireSquaresReadTheirSpiritColumnsCyclically) {
    open(3);
    click_square(11, 12);
    const platform::DecodedScreen screen = decoded();
    EXPECT_EQ(field_text(screen, kSubQuadrantField), "FIRE  ");
    EXPECT_EQ(name_in(screen, kSpiritField), "rACa") << "row 12, columns 11, 7, 8, 10";
    EXPECT_EQ(name_in(screen, kKerubField), "aZiZ") << "row 7, columns 11, 7, 8, 10";
    EXPECT_EQ(name_in(screen, kIntelligenceField), "rzionr");
    EXPECT_EQ(name_in(screen, kControlForceField), "nrzfm");
    EXPECT_EQ(name_in(screen, kRulingAngelField), "MrACa");
    // With a at 6 in either case, as in the test for AIR, the two of them give 12 and r and C make
    // up the other 400.
    EXPECT_EQ(field_text(screen, kNumberOfSpiritField), " 412");
}

TEST_F(TabletScreen, TheAngelsTakeTheirLetterByTabletAndSubQuadrant) {
    struct Case {
        int key;
        int column, row;  // a spirit square of the sub-quadrant
        char archangel, ruling_angel;
    };
    // One line for each tablet, with the sub-quadrants in the order AIR, WATER, EARTH, FIRE. The
    // Archangel's letter followed by the four Ruling Angel letters spells the tablet spirit name:
    // E, X, A, R, P on the first line and N, A, N, T, A on the last.
    const Case cases[] = {
        {1, 0, 2, 'E', 'X'}, {1, 7, 2, 'E', 'A'}, {1, 0, 9, 'E', 'R'}, {1, 7, 9, 'E', 'P'},
        {2, 0, 2, 'H', 'C'}, {2, 7, 2, 'H', 'O'}, {2, 0, 9, 'H', 'M'}, {2, 7, 9, 'H', 'A'},
        {3, 0, 2, 'B', 'I'}, {3, 7, 2, 'B', 'T'}, {3, 0, 9, 'B', 'O'}, {3, 7, 9, 'B', 'M'},
        {4, 0, 2, 'N', 'A'}, {4, 7, 2, 'N', 'N'}, {4, 0, 9, 'N', 'T'}, {4, 7, 9, 'N', 'A'},
    };
    for (const Case& c : cases) {
        // Opening the tablet anew empties the square names, so a letter left from the case before
        // cannot pass for this one's.
        open(c.key);
        click_square(c.column, c.row);
        const platform::DecodedScreen screen = decoded();
        const std::string label =
            std::to_string(c.key) + " at " + std::to_string(c.column) + "," + std::to_string(c.row);
        const std::string archangel = name_in(screen, kArchangelField);
        const std::string ruling_angel = name_in(screen, kRulingAngelField);
        EXPECT_EQ(archangel.substr(0, 1), std::string(1, c.archangel)) << label;
        EXPECT_EQ(ruling_angel.substr(0, 1), std::string(1, c.ruling_angel)) << label;
        EXPECT_EQ(archangel.substr(1), name_in(screen, kKerubField))
            << "Archangel ends with the Kerub";
        EXPECT_EQ(ruling_angel.substr(1), name_in(screen, kSpiritField))
            << "Ruling Angel, the Spirit";
    }
}

TEST_F(TabletScreen, ClicksThatSelectNothingBlankTheSquareMarkers) {
    Squares squares = plain_squares();
    // Two letters in one square give the names read through it a second spelling, which is what
    // puts the star on the Spirit. The square is also the first one the Spirit reads, so the
    // choice shows in its first letter.
    squares[0][2] = "ab";  // the Spirit of (0, 2) reads it
    use_squares(squares);
    open(1);
    click_square(0, 2);
    // The star has to be seen first, or the blank markers after the next clicks would prove
    // nothing.
    EXPECT_EQ(marker(decoded(), kSpiritField), "*");
    const std::string spirit = panel(kSpiritField);

    // The great cross keeps the sub-quadrant and the names; a cross column of a sub-quadrant
    // chooses it but selects nothing. Both blank the markers.
    for (auto [column, row] : {std::pair{5, 3}, {2, 3}}) {
        click_square(column, row);
        const platform::DecodedScreen screen = decoded();
        EXPECT_EQ(name_in(screen, kSpiritField), spirit);
        EXPECT_EQ(field_text(screen, kSubQuadrantField), "AIR   ");
        EXPECT_EQ(marker(screen, kSpiritField), " ");
        EXPECT_EQ(marker(screen, kKerubField), " ");
    }
    // The selection and its spellings stay: the Spirit's row still offers them.
    const test_tablet::Cell entry1 = test_tablet::list_entry(1);
    // This click is queued before the panel row is clicked, because the list that the row brings
    // up takes its input from the queue. Entry 1 is the spelling with b, and the other three
    // letters stay as they were.
    host_.click_cell(entry1.row, entry1.col + 1);
    click_panel(kSpiritField);
    EXPECT_EQ(panel(kSpiritField), "b" + spirit.substr(1));
}

TEST_F(TabletScreen, AClickBelowTheLastRowDoesNothing) {
    open(1);
    // With a square selected and its names shown, a click that wrongly cleared or moved the
    // selection would change the frame.
    click_square(3, 4);
    const auto before = frame_bytes();
    // The bottom of the area counts as already outside it, so this is the nearest miss below the
    // picture.
    tablet::on_picture_click(100, tablet::kPictureClickArea.bottom);
    EXPECT_EQ(frame_bytes(), before);
}

TEST_F(TabletScreen, AnotherSubQuadrantBlanksTheSquareNamesAndKeepsTheSelection) {
    open(1);
    click_square(3, 4);
    click_square(8, 0);  // the kerub row of WATER: chooses WATER, selects nothing
    const platform::DecodedScreen screen = decoded();
    EXPECT_EQ(field_text(screen, kSubQuadrantField), "WATER ");
    EXPECT_EQ(field_text(screen, kSpiritField, 2), test_tablet::blanks(kSpiritField, 2));
    EXPECT_EQ(field_text(screen, kKerubField, 2), test_tablet::blanks(kKerubField, 2));
    EXPECT_EQ(field_text(screen, kIntelligenceField, 1),
              test_tablet::blanks(kIntelligenceField, 1));
    EXPECT_EQ(field_text(screen, kControlForceField, 1),
              test_tablet::blanks(kControlForceField, 1));
    // Both angels keep a letter without a name behind it. The Archangel's E belongs to the whole
    // tablet, while the Ruling Angel's changes from the X of AIR to the A of WATER.
    EXPECT_EQ(field_text(screen, kArchangelField, 1), "E" + test_tablet::blanks(kArchangelField));
    EXPECT_EQ(field_text(screen, kRulingAngelField, 1),
              "A" + test_tablet::blanks(kRulingAngelField));
    EXPECT_EQ(field_text(screen, kNumberOfSpiritField), "  80") << "the number shown before stays";
    // The selected square is still the one in AIR although the panel now says WATER. The chosen
    // sub-quadrant and the selection are therefore separate state, and neither can be worked out
    // from the other.
    EXPECT_EQ(buffers::tablet_state->selected_column, 3);
    EXPECT_EQ(buffers::tablet_state->selected_row, 4);

    // Two spirit squares of one sub-quadrant: the second replaces the names, nothing blanked.
    click_square(3, 4);
    // Starts at column 4, the last spirit column of AIR, and wraps to 0.
    click_square(4, 5);
    EXPECT_EQ(panel(kSpiritField), "dfmn") << "row 5, columns 4, 0, 1, 3";
}

TEST_F(TabletScreen, ChoosingATabletAgainEmptiesTheSquareNames) {
    open(3);
    const auto first = frame_bytes();
    click_square(1, 3);
    open(3);
    // The whole frame must match the first opening, so no name, marker or mark in the picture may
    // be left from the click between the two.
    EXPECT_EQ(frame_bytes(), first);
    // An equal frame shows only that the names are gone from the screen. The error shows that the
    // selection is gone as well, unlike after a mere change of sub-quadrant, which keeps it.
    click_panel(kSpiritField);
    const std::string error = "ERROR!  Spirit not defined";
    EXPECT_EQ(decoded().text(tablet::kMessageRow, test_tablet::centred_column(error),
                             static_cast<int>(error.size())),
              error);
}

TEST_F(TabletScreen, ClicksBeforeAnyTabletDoNothing) {
    const auto before = frame_bytes();
    // The same square gives a full set of names once AIR is open, so a click that got through
    // would show in the frame.
    const platform::Pixel middle = tablet::square_middle(3, 4);
    tablet::on_picture_click(middle.x, middle.y);
    // Goes through every row that takes panel clicks, as each must cope with there being no
    // tablet.
    for (int row = tablet::kPanelClickArea.first_row; row <= tablet::kPanelClickArea.last_row;
         ++row) {
        tablet::on_panel_click(row);
    }
    EXPECT_EQ(frame_bytes(), before);
    EXPECT_EQ(host_.steps_left(), 0u);
}

}  // namespace

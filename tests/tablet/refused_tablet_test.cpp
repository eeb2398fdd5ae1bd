// SPDX-License-Identifier: MIT
// A tablet section the reader refuses: the engine is left as before any tablet was chosen, with
// the refused tablet's picture, the panel's labels and nothing after them, and the refusal on the
// message line, until a tablet loads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/tablet/tablet_fixture.h"

namespace {

using test_tablet::message_row;
using test_tablet::shipped_tablet_text;
using test_tablet::shipped_with_row;

// Row 6 to 22 of the panel.
const char* const kLabels[] = {
    "TABLET SELECTED: ",    "SUB-QUADRANT: ",       "Name of God: ",     "Name of King: ",
    "Senior 1 (Mars): ",    "Senior 2 (Jupiter): ", "Senior 3 (Luna): ", "Senior 4 (Venus): ",
    "Senior 5 (Mercury): ", "Senior 6 (Saturn): ",  "Kerub: ",           "Archangel: ",
    "intelligence ",        "control_force ",       "Ruling Angel: ",    "Spirit: ",
    "Number of Spirit: ",
};

struct Refusal {
    const char* what;
    int key;
    std::string text;
    const char* message;
};

const Refusal kRefusals[] = {
    {"a thirteenth square in WATER's first row", 2,
     shipped_with_row(2, 0, [](std::string& t, std::size_t at) { t.insert(at, "x "); }),
     "WATER row 1: 13 squares"},
    {"a NUL byte in WATER's third row", 2,
     shipped_with_row(2, 2, [](std::string& t, std::size_t at) { t[at + 4] = '\0'; }),
     "WATER row 3: NUL byte"},
    {"spirit.txt unreadable at start-up", 4, "", "spirit.txt: no EARTH tablet"},
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

class RefusedTablet : public test_tablet::TabletTest,
                      public ::testing::WithParamInterface<Refusal> {
protected:
    RefusedTablet() { use_tablet_text(shipped_tablet_text()); }

    // AIR chosen and a spirit square of it selected, so that every name of the panel is shown.
    void choose_air_and_a_square() {
        open(1);
        click_square(3, 4);
        ASSERT_EQ(panel(tablet::kSpiritField), "asSi");
    }

    void refuse() {
        use_tablet_text(GetParam().text);
        open(GetParam().key);
    }
};

TEST_P(RefusedTablet, LeavesThePictureTheLabelsAndTheMessageOnly) {
    // The refused tablet's picture as a loaded one draws it.
    open(GetParam().key);
    const platform::DecodedScreen loaded = decoded();

    choose_air_and_a_square();
    refuse();
    const platform::DecodedScreen screen = decoded();
    for (int row = 2; row <= 25; ++row) {
        if (row == tablet::kMessageRow) continue;  // the message line, below
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(screen.text(row, 1, 38), loaded.text(row, 1, 38));
        EXPECT_EQ(test_support::attributes(screen, row, 1, 38),
                  test_support::attributes(loaded, row, 1, 38));
    }
    const int to_the_edge = platform::DecodedScreen::kCols - tablet::kPanelLabelColumn + 1;
    for (int i = 0; i < 17; ++i) {
        const std::string label = kLabels[i];
        EXPECT_EQ(
            screen.text(tablet::kFirstPanelLabelRow + i, tablet::kPanelLabelColumn, to_the_edge),
            label + std::string(to_the_edge - label.size(), ' '))
            << "nothing after the label";
    }
    EXPECT_EQ(screen.text(tablet::kPanelNoteRow), std::string(80, ' '));
    EXPECT_EQ(screen.text(tablet::kMessageRow), message_row(GetParam().message));
    EXPECT_FALSE(tablet::tablet_chosen());
}

TEST_P(RefusedTablet, ClicksDoNothingUntilATabletLoads) {
    open(3);
    const auto fire = frame_bytes();

    choose_air_and_a_square();
    refuse();
    const auto refused = frame_bytes();
    click_square(3, 4);   // a spirit square of AIR
    click_square(8, 3);   // one of WATER
    click_square(5, 6);   // the centre of the cross
    click_square(2, 10);  // EARTH's cross column
    for (int row = tablet::kPanelClickArea.first_row; row <= tablet::kPanelClickArea.last_row;
         ++row) {
        tablet::on_panel_click(row);
    }
    EXPECT_EQ(frame_bytes(), refused);
    EXPECT_EQ(host_.steps_left(), 0u) << "no list window waits for a click";

    // A tablet that loads is shown as from a fresh start, and its squares answer again.
    use_tablet_text(shipped_tablet_text());
    open(3);
    EXPECT_EQ(frame_bytes(), fire);
    click_square(11, 12);
    EXPECT_EQ(panel(tablet::kSpiritField), "rACa");
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedTablet, ::testing::ValuesIn(kRefusals),
                         [](const auto& test) { return std::to_string(test.index); });

}  // namespace

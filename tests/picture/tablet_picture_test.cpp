// SPDX-License-Identifier: MIT
// The tablet pictures the picture maker draws from the tablet file: where they draw and where
// they must not, the colouring and marks of the squares, that a letter changed in the file
// changes the picture, and that the shipped pictures show exactly what the maker draws.
#include "tools/picmaker/tablet_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tablet/tablet_file.h"
#include "tests/picture/pic_test_files.h"
#include "tests/support/pc_test.h"
#include "tools/picmaker/tablet_colours.h"

namespace {

using picmaker::kTabletColumns;
using picmaker::kTabletRows;
using picmaker::kTablets;
using picmaker::square_rect;
using picmaker::TabletInfo;

// Reads the tablet file into a 4096-byte buffer and returns just the bytes read. If the read
// fails, the EXPECT records it and value_or(0) makes the result an empty string, so the caller
// still goes on to parse it.
std::string tablet_text() {
    std::vector<char> text(4096);
    const auto length = platform::read_text_file(VELDRAN_SPIRIT_TXT, text.data(), text.size());
    EXPECT_TRUE(length.has_value()) << VELDRAN_SPIRIT_TXT;
    return std::string(text.data(), length.value_or(0));
}

// Each TEST_P below runs once for each entry of kTablets, with the entry in GetParam(). PcTest
// supplies the emulated screen behind pixel(), frame_bytes() and ega().
class TabletPicture : public test_support::PcTest,
                      public ::testing::WithParamInterface<TabletInfo> {
protected:
    // Parses the file afresh on each call and returns the grid by value, so a test may edit its
    // copy without touching another test's letters.
    buffers::TabletGrid letters() {
        buffers::TabletGrid parsed{};
        EXPECT_EQ(tablet::read_tablet_section(tablet_text(), GetParam().key, parsed).fault,
                  tablet::SectionFault::none);
        return parsed;
    }
};

TEST_P(TabletPicture, DrawsNothingOnThePanelTheMenuBarOrTheMessageRows) {
    picmaker::draw_tablet_picture(GetParam(), letters());
    for (int y = 0; y < 350; ++y) {
        const bool free_line = y < 14 || y >= 308;
        for (int x = free_line ? 0 : 304; x < 640; ++x) {
            ASSERT_EQ(pixel(x, y), 0) << "(" << x << ", " << y << ")";
        }
    }
}

TEST_P(TabletPicture, SquaresAreFramedColouredAndMarkedWhereTheyHoldVariants) {
    const buffers::TabletGrid tablet = letters();
    picmaker::draw_tablet_picture(GetParam(), tablet);
    const picmaker::ElementColours element = picmaker::element_colours(GetParam().key);
    for (int c = 0; c < kTabletColumns; ++c) {
        for (int r = 0; r < kTabletRows; ++r) {
            SCOPED_TRACE("square (" + std::to_string(c) + ", " + std::to_string(r) + ")");
            const auto square = square_rect(c, r);
            const bool cross = picmaker::on_a_cross(c, r);
            EXPECT_EQ(pixel(square.x1, square.y1), 7);
            EXPECT_EQ(pixel(square.x2, square.y2), 7);
            EXPECT_EQ(pixel(square.x1 + 2, square.y1 + 2), cross ? 15 : element.ground);
            const int ink = cross ? 0 : element.letters;
            // A second character in the square's text means that it holds variants beside its
            // first letter.
            const bool variants = tablet.at(c, r).text[1] != '\0';
            // Both sides are booleans, so a missing mark on a square with variants fails, and so
            // does a stray mark on a square without them.
            EXPECT_EQ(pixel(square.x2 - 1, square.y1 + 1) == ink, variants);
        }
    }
}

TEST_P(TabletPicture, AChangedLetterChangesOnlyItsSquare) {
    buffers::TabletGrid tablet = letters();
    picmaker::draw_tablet_picture(GetParam(), tablet);
    const auto before = frame_bytes();
    std::vector<int> before_pixels;
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < 640; ++x) before_pixels.push_back(pixel(x, y));
    }

    char* square_text = tablet.at(3, 4).text;
    // Picks a letter that is sure to differ from the one in the file: Q, or W where Q already
    // stands.
    square_text[0] = square_text[0] == 'Q' ? 'W' : 'Q';
    square_text[1] = '\0';
    picmaker::draw_tablet_picture(GetParam(), tablet);

    // Without this check, a maker that ignored the grid would pass the loop below, because nothing
    // outside the square would change either.
    ASSERT_NE(frame_bytes(), before);
    const auto square = square_rect(3, 4);
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool inside =
                x >= square.x1 && x <= square.x2 && y >= square.y1 && y <= square.y2;
            if (!inside) {
                ASSERT_EQ(pixel(x, y), before_pixels[y * 640 + x]) << x << "," << y;
            }
        }
    }
}

TEST_P(TabletPicture, ShippedPictureShowsWhatTheMakerDrawsFromTheTabletFile) {
    picmaker::draw_tablet_picture(GetParam(), letters());
    const auto drawn = frame_bytes();
    // Setting the 640 by 350 graphics mode again clears the first drawing, so the comparison can't
    // pass on pixels left over from it.
    platform::pc().video_bios().set_mode(0x10);

    test_picture::show(std::string(VELDRAN_RUN_DIR) + "/" + GetParam().picture_file);

    EXPECT_EQ(frame_bytes(), drawn);
    // Equal frame bytes with a changed palette would still show other colours, so the sixteen
    // registers are compared as well.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ega().palette_register(i), platform::EgaAdapter::kDefaultPalette[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Tablets, TabletPicture, ::testing::ValuesIn(kTablets),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

// SPDX-License-Identifier: MIT
// The splash picture: where the picture maker puts the four tablets and the four lines of the
// Tablet of Union, each line next to the tablet it names and clearly nearer to it than to any
// other, and that the shipped b_cross.pic shows each name there and nowhere else.
#include "tools/picmaker/splash_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/glyph_table.h"
#include "tests/picture/pic_test_files.h"
#include "tests/support/pc_test.h"
#include "tools/picmaker/tablet_colours.h"

namespace {

using picmaker::SplashBox;
using picmaker::SplashLayout;
using picmaker::SplashTablet;

struct Placement {
    const char* tablet;
    const char* union_line;
    bool upper, left;  // its quarter of the great table
};

// The great table as the tradition lays it out, each tablet with its line of the Tablet of Union.
constexpr Placement kPlacements[] = {
    {"AIR", "EXARP", true, true},
    {"WATER", "HCOMA", true, false},
    {"EARTH", "NANTA", false, true},
    {"FIRE", "BITOM", false, false},
};

const SplashTablet& placed(const SplashLayout& layout, const char* tablet_name) {
    for (const SplashTablet& tablet : layout.tablets) {
        if (std::strcmp(tablet.tablet->name, tablet_name) == 0) return tablet;
    }
    ADD_FAILURE() << "the splash picture has no " << tablet_name << " tablet";
    return layout.tablets[0];
}

// How far apart two boxes look on the 4:3 screen, where a line is 480/350 of a pixel's width
// tall: 0 when they touch or overlap.
double gap_on_screen(const SplashBox& a, const SplashBox& b) {
    const int dx = std::max({0, b.x1 - a.x2 - 1, a.x1 - b.x2 - 1});
    const int dy = std::max({0, b.y1 - a.y2 - 1, a.y1 - b.y2 - 1});
    return std::hypot(dx, dy * 480.0 / 350.0);
}

bool overlap(const SplashBox& a, const SplashBox& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

TEST(SplashLayout, PutsTheTabletsInTheirQuartersWithTheirOwnLines) {
    const SplashLayout layout = picmaker::splash_layout();
    const SplashBox& air = placed(layout, "AIR").squares;
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.tablet);
        const SplashTablet& tablet = placed(layout, p.tablet);
        EXPECT_STREQ(tablet.tablet->spirit_name, p.union_line);
        EXPECT_EQ(tablet.squares.y1 == air.y1, p.upper);
        EXPECT_EQ(tablet.squares.x1 == air.x1, p.left);
        EXPECT_EQ(tablet.label.x2 - tablet.label.x1 + 1, 8 * 5);
        EXPECT_EQ(tablet.label.y2 - tablet.label.y1 + 1, platform::kGlyphHeight);
    }
}

TEST(SplashLayout, EachUnionLineIsNextToItsTabletAndFarFromEveryOther) {
    // "Next to" is a few blank lines; any other tablet must look at least four times as far, so
    // that no line reads as the label of two tablets (as a line on the bar of the black cross,
    // between an upper and a lower tablet, would).
    constexpr double kNextTo = 8.0;
    constexpr double kClearlyFarther = 4.0;
    const SplashLayout layout = picmaker::splash_layout();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(std::string(p.union_line) + " of " + p.tablet);
        const SplashTablet& own = placed(layout, p.tablet);
        const SplashBox& label = own.label;
        // Directly above or below its tablet, within the tablet's width.
        EXPECT_GE(label.x1, own.squares.x1);
        EXPECT_LE(label.x2, own.squares.x2);
        EXPECT_TRUE(label.y2 < own.squares.y1 || label.y1 > own.squares.y2);
        const double own_gap = gap_on_screen(label, own.squares);
        EXPECT_GT(own_gap, 0.0);
        EXPECT_LE(own_gap, kNextTo);
        for (const SplashTablet& other : layout.tablets) {
            if (&other == &own) continue;
            EXPECT_GE(gap_on_screen(label, other.squares), kClearlyFarther * own_gap)
                << "near " << other.tablet->name;
            EXPECT_FALSE(overlap(label, other.label)) << "on " << other.tablet->spirit_name;
        }
        EXPECT_TRUE(label.x1 > layout.frame.x1 && label.x2 < layout.frame.x2 &&
                    label.y1 > layout.frame.y1 && label.y2 < layout.frame.y2);
    }
}

class ShippedSplash : public test_support::PcTest {
protected:
    void SetUp() override { test_picture::show(std::string(VELDRAN_RUN_DIR) + "/b_cross.pic"); }

    struct Found {
        int x, y, colour;
    };

    // Every place where `text` is written in one colour: each pixel of its glyphs has that
    // colour and no other pixel of its cells has it.
    std::vector<Found> find_text(const char* text) {
        struct CellPixel {
            int dx, dy;
            bool ink;
        };
        std::vector<CellPixel> cells;  // a glyph pixel first: it gives the colour
        const int length = static_cast<int>(std::strlen(text));
        for (int i = 0; i < length; ++i) {
            const std::uint8_t* glyph = platform::graphics_glyphs() +
                                        static_cast<std::uint8_t>(text[i]) * platform::kGlyphHeight;
            for (int row = 0; row < platform::kGlyphHeight; ++row) {
                for (int bit = 0; bit < 8; ++bit) {
                    const bool ink = (glyph[row] & (0x80 >> bit)) != 0;
                    cells.push_back({8 * i + bit, row, ink});
                    if (ink && !cells.front().ink) std::swap(cells.front(), cells.back());
                }
            }
        }
        std::vector<int> frame(640 * 350);
        for (int y = 0; y < 350; ++y) {
            for (int x = 0; x < 640; ++x) frame[y * 640 + x] = pixel(x, y);
        }
        std::vector<Found> found;
        for (int y = 0; y + platform::kGlyphHeight <= 350; ++y) {
            for (int x = 0; x + 8 * length <= 640; ++x) {
                const int colour = frame[(y + cells.front().dy) * 640 + x + cells.front().dx];
                const bool written = std::all_of(cells.begin(), cells.end(), [&](CellPixel c) {
                    return (frame[(y + c.dy) * 640 + x + c.dx] == colour) == c.ink;
                });
                if (written) found.push_back({x, y, colour});
            }
        }
        return found;
    }
};

TEST_F(ShippedSplash, ShowsWhatTheMakerDraws) {
    const auto shipped = frame_bytes();
    picmaker::draw_splash_picture();
    EXPECT_EQ(frame_bytes(), shipped);
}

TEST_F(ShippedSplash, ShowsEachUnionLineOnceAtItsTabletInTheTabletsColour) {
    const SplashLayout layout = picmaker::splash_layout();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.union_line);
        const SplashTablet& tablet = placed(layout, p.tablet);
        const std::vector<Found> found = find_text(p.union_line);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].x, tablet.label.x1);
        EXPECT_EQ(found[0].y, tablet.label.y1);
        EXPECT_EQ(found[0].colour, picmaker::element_colours(tablet.tablet->key).title);
    }
}

TEST_F(ShippedSplash, ShowsEachTabletsSquaresInsideItsBox) {
    // A miniature square is 8 x 6 pixels with a one-pixel gap: its centre is white on the crosses
    // and the tablet's ground elsewhere, and the line just outside the box is black.
    const SplashLayout layout = picmaker::splash_layout();
    for (const SplashTablet& tablet : layout.tablets) {
        SCOPED_TRACE(tablet.tablet->name);
        const int ground = picmaker::element_colours(tablet.tablet->key).ground;
        for (int column = 0; column < tablet::kTabletColumns; ++column) {
            for (int row = 0; row < tablet::kTabletRows; ++row) {
                const int x = tablet.squares.x1 + 9 * column + 4;
                const int y = tablet.squares.y1 + 7 * row + 3;
                EXPECT_EQ(pixel(x, y), picmaker::on_a_cross(column, row) ? 15 : ground)
                    << "square (" << column << ", " << row << ")";
            }
        }
        const SplashBox& box = tablet.squares;
        EXPECT_NE(pixel(box.x2, box.y2), 0);
        EXPECT_EQ(pixel(box.x1 - 1, box.y1), 0);
        EXPECT_EQ(pixel(box.x1, box.y1 - 1), 0);
        EXPECT_EQ(pixel(box.x2 + 1, box.y2), 0);
        EXPECT_EQ(pixel(box.x2, box.y2 + 1), 0);
    }
}

TEST_F(ShippedSplash, StillAsksForAKeyOnRow24) {
    const std::vector<Found> found = find_text("Press any key to begin");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].x, 8 * (29 - 1));  // columns 29-50: centred on column 40, row 24
    EXPECT_EQ(found[0].y, 14 * 23);
    EXPECT_EQ(found[0].colour, picmaker::kWhite);
}

}  // namespace

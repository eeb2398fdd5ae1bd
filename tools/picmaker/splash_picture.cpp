// SPDX-License-Identifier: MIT
// Layout: title at four times the glyph size, a subtitle, then the great table (AIR upper left,
// WATER upper right, EARTH lower left, FIRE lower right, each with its white crosses) split by the
// black cross. Each tablet's spirit name, its line of the Tablet of Union, stands on the outer side
// of the tablet: above the upper pair, below the lower pair, centred on its own tablet and far
// from every other. The key prompt is at the bottom.
#include "tools/picmaker/splash_picture.h"

#include "platform/glyph_table.h"
#include "tools/picmaker/ega_painter.h"
#include "tools/picmaker/picture_page.h"
#include "tools/picmaker/tablet_colours.h"
#include "ui/text_cells.h"

namespace picmaker {

namespace {

using tablet::kTabletColumns;
using tablet::kTabletRows;

constexpr int kCentreX = 320;
constexpr int kMiniWidth = 9;  // a miniature square, its one-pixel gap included
constexpr int kMiniHeight = 7;
constexpr int kMiniTabletWidth = kTabletColumns * kMiniWidth - 1;
constexpr int kMiniTabletHeight = kTabletRows * kMiniHeight - 1;
constexpr int kCrossWidth = 18;  // the black cross between the tablets
constexpr int kTableTop = 104;
constexpr int kTableLeft = kCentreX - kMiniTabletWidth - kCrossWidth / 2;
constexpr int kRightTabletLeft = kTableLeft + kMiniTabletWidth + kCrossWidth;
constexpr int kLowerTabletTop = kTableTop + kMiniTabletHeight + kCrossWidth;
constexpr int kTabletFrame = 3;  // a tablet's own frame, this far outside its squares
// A spirit name's glyph cells reach its tablet's frame line, with their last line over the upper
// tablets and their first line under the lower ones: the letters, which fill lines 2-11 of a
// cell, stand one blank line from their own tablet's frame and two from the outer frame.
constexpr int kUpperLabelTop = kTableTop - kTabletFrame - platform::kGlyphHeight + 1;
constexpr int kLowerLabelTop = kLowerTabletTop + kMiniTabletHeight - 1 + kTabletFrame;
// The yellow outer frame runs on the line next to the labels' cells, the brown one two lines
// further out.
constexpr int kFrameLeft = kTableLeft - 9;
constexpr int kFrameTop = kUpperLabelTop - 3;
constexpr int kFrameRight = kRightTabletLeft + kMiniTabletWidth - 1 + 9;
constexpr int kFrameBottom = kLowerLabelTop + platform::kGlyphHeight + 2;

constexpr SplashBox squares_at(int left, int top) {
    return {left, top, left + kMiniTabletWidth - 1, top + kMiniTabletHeight - 1};
}

// The glyph cells of `key`'s spirit name, centred on the tablet's squares.
SplashTablet tablet_at(int key, int left, int top, int label_top) {
    const tablet::TabletInfo* info = tablet::tablet_of_key(key);
    const int width = text_width(info->spirit_name);
    const int label_left = left + kMiniTabletWidth / 2 - width / 2;
    return {
        info,
        squares_at(left, top),
        {label_left, label_top, label_left + width - 1, label_top + platform::kGlyphHeight - 1}};
}

void draw_centred(int y, const char* text, std::uint8_t colour, int scale = 1) {
    draw_text(kCentreX - text_width(text, scale) / 2, y, text, colour, scale);
}

void draw_mini_tablet(int x, int y, int key) {
    const ElementColours colours = element_colours(key);
    frame_rect(x - 3, y - 3, x + kMiniTabletWidth + 2, y + kMiniTabletHeight + 2, kBrown);
    for (int column = 0; column < kTabletColumns; ++column) {
        for (int row = 0; row < kTabletRows; ++row) {
            const int sx = x + column * kMiniWidth;
            const int sy = y + row * kMiniHeight;
            fill_rect(sx, sy, sx + kMiniWidth - 2, sy + kMiniHeight - 2,
                      on_a_cross(column, row) ? kWhite : colours.ground);
        }
    }
}

// The alchemical sign of an element beside its tablet: a triangle pointing up (AIR, FIRE) or down
// (WATER, EARTH), crossed by a bar for AIR and EARTH, drawn in outline with its name below.
void draw_element_sign(int centre_x, int centre_y, int key, const char* name) {
    constexpr int kHalfBase = 30;
    constexpr int kHeight = 38;  // looks equilateral on the 4:3 screen
    constexpr int kStroke = 7;   // pixels of the slanted sides across a line
    constexpr int kBaseStroke = 3;
    const bool up = key == 1 || key == 3;
    const bool barred = key == 1 || key == 4;
    const std::uint8_t colour = element_colours(key).title;
    const int apex_y = centre_y + (up ? -kHeight / 2 : kHeight / 2);
    const int step = up ? 1 : -1;
    for (int i = 0; i <= kHeight; ++i) {
        const int y = apex_y + i * step;
        const int half = (kHalfBase * i + kHeight / 2) / kHeight;
        fill_rect(centre_x - half, y, centre_x + half, y, colour);
        if (i <= kHeight - kBaseStroke && half > kStroke) {
            fill_rect(centre_x - half + kStroke, y, centre_x + half - kStroke, y, kBlack);
        }
    }
    if (barred) {
        const int half = kHalfBase / 2 + 10;
        fill_rect(centre_x - half, centre_y - 1, centre_x + half, centre_y + 1, colour);
    }
    const int label_y = centre_y + kHeight / 2 + 8;
    draw_text(centre_x - text_width(name) / 2, label_y, name, colour);
}

void draw_great_table() {
    const SplashLayout layout = splash_layout();
    for (const SplashTablet& placed : layout.tablets) {
        const int key = placed.tablet->key;
        draw_mini_tablet(placed.squares.x1, placed.squares.y1, key);
        draw_text(placed.label.x1, placed.label.y1, placed.tablet->spirit_name,
                  element_colours(key).title);
    }
    const SplashBox& frame = layout.frame;
    frame_rect(frame.x1 + 2, frame.y1 + 2, frame.x2 - 2, frame.y2 - 2, kYellow);
    frame_rect(frame.x1, frame.y1, frame.x2, frame.y2, kBrown);

    const int left_sign_x = kFrameLeft / 2 + 4;
    const int right_sign_x = 640 - left_sign_x;
    const int upper_y = kTableTop + kMiniTabletHeight / 2 - 8;
    const int lower_y = kLowerTabletTop + kMiniTabletHeight / 2 - 8;
    draw_element_sign(left_sign_x, upper_y, 1, "AIR");
    draw_element_sign(right_sign_x, upper_y, 2, "WATER");
    draw_element_sign(left_sign_x, lower_y, 4, "EARTH");
    draw_element_sign(right_sign_x, lower_y, 3, "FIRE");
}

}  // namespace

SplashLayout splash_layout() {
    return {{tablet_at(1, kTableLeft, kTableTop, kUpperLabelTop),
             tablet_at(2, kRightTabletLeft, kTableTop, kUpperLabelTop),
             tablet_at(4, kTableLeft, kLowerTabletTop, kLowerLabelTop),
             tablet_at(3, kRightTabletLeft, kLowerTabletTop, kLowerLabelTop)},
            {kFrameLeft, kFrameTop, kFrameRight, kFrameBottom}};
}

void draw_splash_picture() {
    start_page();
    frame_rect(4, 4, 635, 345, kBrown);
    frame_rect(6, 6, 633, 343, kYellow);
    // The title's letters, the tail of its Q and its shadow take lines 18-68; the subtitle's
    // letters lines 72-81 (its comma 82), three blank lines under the title and above the great
    // table's frame.
    constexpr int kTitleScale = 4;
    constexpr int kTitleTop = 10;
    draw_centred(kTitleTop + 3, "QUORVALIS", 4, kTitleScale);
    draw_centred(kTitleTop, "QUORVALIS", kYellow, kTitleScale);
    draw_centred(kFrameTop - 15, "The elemental tablets, their names and their numbers",
                 kLightGrey);
    draw_great_table();
    ui::put_text_centred(24, 40, ui::make_attr(kBlack, kWhite), "Press any key to begin");
}

}  // namespace picmaker

// Layout: title at four times the glyph size, a subtitle, then the great table (AIR upper left,
// WATER upper right, EARTH lower left, FIRE lower right, each with its white crosses) split by the
// black cross whose bar carries the four tablet spirit names, and the key prompt at the bottom.
#include "tools/picmaker/splash_picture.h"

#include "tablet/geometry.h"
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
constexpr int kCrossWidth = 22;  // the black cross between the tablets
constexpr int kTableTop = 104;
constexpr int kTableLeft = kCentreX - kMiniTabletWidth - kCrossWidth / 2;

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
    const int right = kTableLeft + kMiniTabletWidth + kCrossWidth;
    const int lower = kTableTop + kMiniTabletHeight + kCrossWidth;
    draw_mini_tablet(kTableLeft, kTableTop, 1);
    draw_mini_tablet(right, kTableTop, 2);
    draw_mini_tablet(kTableLeft, lower, 4);
    draw_mini_tablet(right, lower, 3);
    const int outer_right = right + kMiniTabletWidth - 1;
    const int outer_bottom = lower + kMiniTabletHeight - 1;
    frame_rect(kTableLeft - 7, kTableTop - 7, outer_right + 7, outer_bottom + 7, kYellow);
    frame_rect(kTableLeft - 9, kTableTop - 9, outer_right + 9, outer_bottom + 9, kBrown);
    // The bar of the black cross reads the spirit names of the four tablets.
    const int bar_y = kTableTop + kMiniTabletHeight + (kCrossWidth - 14) / 2;
    const int left_centre = kTableLeft + kMiniTabletWidth / 2;
    const int right_centre = right + kMiniTabletWidth / 2;
    draw_text(left_centre - text_width("EXARP HCOMA") / 2, bar_y, "EXARP HCOMA", kLightRed);
    draw_text(right_centre - text_width("NANTA BITOM") / 2, bar_y, "NANTA BITOM", kLightRed);

    const int left_sign_x = (kTableLeft - 9) / 2 + 4;
    const int right_sign_x = 640 - left_sign_x;
    const int upper_y = kTableTop + kMiniTabletHeight / 2 - 8;
    const int lower_y = lower + kMiniTabletHeight / 2 - 8;
    draw_element_sign(left_sign_x, upper_y, 1, "AIR");
    draw_element_sign(right_sign_x, upper_y, 2, "WATER");
    draw_element_sign(left_sign_x, lower_y, 4, "EARTH");
    draw_element_sign(right_sign_x, lower_y, 3, "FIRE");
}

}  // namespace

void draw_splash_picture() {
    start_page();
    frame_rect(4, 4, 635, 345, kBrown);
    frame_rect(6, 6, 633, 343, kYellow);
    constexpr int kTitleScale = 4;
    draw_centred(14 + 3, "QUORVALIS", 4, kTitleScale);
    draw_centred(14, "QUORVALIS", kYellow, kTitleScale);
    ui::put_text_centred(6, 40, ui::make_attr(kBlack, kLightGrey),
                         "The elemental tablets, their names and their numbers");
    draw_great_table();
    ui::put_text_centred(24, 40, ui::make_attr(kBlack, kWhite), "Press any key to begin");
}

}  // namespace picmaker

// SPDX-License-Identifier: MIT
// Draws one tablet picture: title, framed grid of lettered squares, legend.
#include "tools/picmaker/tablet_picture.h"

#include "tools/picmaker/ega_painter.h"
#include "tools/picmaker/picture_page.h"
#include "tools/picmaker/tablet_colours.h"

namespace picmaker {

namespace {

// Paints one tablet on a freshly set page from back to front: title, outer frame, the squares
// column by column, then the legend. Positions across the page come from square_rect, so the
// drawing follows the areas the tablet engine uses for clicks. on_a_cross chooses each square's
// colours, and the square's text gives both its letter and its corner mark. The result stays on
// the EGA page.
constexpr std::uint8_t kFrameColour = kLightGrey;

// A small triangle in the top-right corner inside the frame, clear of the letter.
void draw_variant_mark(const SquareRect& square, std::uint8_t colour) {
    constexpr int kSize = 5;
    for (int i = 0; i < kSize; ++i) {
        // Each line starts one pixel further right and ends at x2 - 1: five pixels on line y1 + 1,
        // one on line y1 + 5, so the frame is not overdrawn.
        fill_rect(square.x2 - kSize + i, square.y1 + 1 + i, square.x2 - 1, square.y1 + 1 + i,
                  colour);
    }
}

void draw_square(const SquareRect& square, const char* text, std::uint8_t ground,
                 std::uint8_t ink) {
    fill_rect(square.x1, square.y1, square.x2, square.y2, ground);
    // The fill covers the border pixels too, so the frame has to follow it.
    frame_rect(square.x1, square.y1, square.x2, square.y2, kFrameColour);
    // The glyph's seven used columns centred in the 17 pixels inside the frame; its 14 lines fill
    // the 14 inside lines.
    draw_glyph(square.x1 + 6, square.y1 + 1, static_cast<std::uint8_t>(text[0]), ink);
    // Testing text[0] first keeps an empty text from being read past its terminator.
    if (text[0] != '\0' && text[1] != '\0') draw_variant_mark(square, ink);
}

void draw_title(const TabletInfo& tablet, const ElementColours& colours) {
    constexpr int kScale = 2;
    const SquareRect first = square_rect(0, 0);
    const SquareRect last = square_rect(kTabletColumns - 1, 0);
    // x2 is itself inside the square, hence the + 1: edges 0 and 99 with a 40-pixel name give x =
    // 30, with 30 pixels free on both sides.
    const int x = (first.x1 + last.x2 + 1 - text_width(tablet.name, kScale)) / 2;
    constexpr int y = 20;
    draw_text(x + 2, y + 2, tablet.name, colours.title_shadow, kScale);
    draw_text(x, y, tablet.name, colours.title, kScale);
}

void draw_legend() {
    const char* text = "variant letters";
    const SquareRect top_left = square_rect(0, 0);
    const SquareRect bottom_right = square_rect(kTabletColumns - 1, kTabletRows - 1);
    const int width = tablet::kSquareWidth + 6 + text_width(text);
    const int x = (top_left.x1 + bottom_right.x2 + 1 - width) / 2;
    const int y = bottom_right.y2 + 14;
    const SquareRect sample{x, y, x + tablet::kSquareWidth - 1, y + tablet::kSquareHeight - 1};
    fill_rect(sample.x1, sample.y1, sample.x2, sample.y2, kWhite);
    frame_rect(sample.x1, sample.y1, sample.x2, sample.y2, kFrameColour);
    draw_variant_mark(sample, kBlack);
    // x2 is inclusive, so + 7 leaves the six blank columns counted in width.
    draw_text(sample.x2 + 7, y + 1, text, kLightGrey);
}

}  // namespace

void draw_tablet_picture(const TabletInfo& tablet, const buffers::TabletGrid& letters) {
    start_page();
    const ElementColours colours = element_colours(tablet.key);
    draw_title(tablet, colours);
    const SquareRect top_left = square_rect(0, 0);
    const SquareRect bottom_right = square_rect(kTabletColumns - 1, kTabletRows - 1);
    frame_rect(top_left.x1 - 2, top_left.y1 - 2, bottom_right.x2 + 2, bottom_right.y2 + 2,
               colours.title);
    for (int column = 0; column < kTabletColumns; ++column) {
        for (int row = 0; row < kTabletRows; ++row) {
            const bool cross = on_a_cross(column, row);
            draw_square(square_rect(column, row), letters.at(column, row).text,
                        cross ? kWhite : colours.ground, cross ? kBlack : colours.letters);
        }
    }
    draw_legend();
}

}  // namespace picmaker

// SPDX-License-Identifier: MIT
// Where the tablet screen's parts stand on the main screen: the tablet picture's click area and
// its squares in pixels, and the information panel's click area and fields in text cells. The
// main loop, the click handlers, the panel and the atlas maker take them from here, and the
// checks from the description tools/layoutjson writes of them at build time.
#pragma once

#include "buffers/tablet_state.h"
#include "platform/text_cell.h"

namespace tablet {

// A rectangle of pixels, both ends included.
struct PixelArea {
    int left, top, right, bottom;

    constexpr bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

// A click on the picture counts inside this rectangle, the picture's own, which lies one pixel
// inside the squares' outer lines at the top and left and does not reach their bottom right.
constexpr PixelArea kPictureClickArea{37, 57, 261, 264};

// Square (column, row) of the picture covers x 36 + 19 column to 54 + 19 column and
// y 56 + 16 row to 71 + 16 row.
constexpr int kSquaresLeft = 36;
constexpr int kSquaresTop = 56;
constexpr int kSquareWidth = 19;
constexpr int kSquareHeight = 16;

constexpr PixelArea square_area(int column, int row) {
    return {kSquaresLeft + kSquareWidth * column, kSquaresTop + kSquareHeight * row,
            kSquaresLeft + kSquareWidth * (column + 1) - 1,
            kSquaresTop + kSquareHeight * (row + 1) - 1};
}

// The pixel a click on square (column, row) is made at: its middle.
constexpr platform::Pixel square_middle(int column, int row) {
    return {kSquaresLeft + kSquareWidth * column + kSquareWidth / 2,
            kSquaresTop + kSquareHeight * row + kSquareHeight / 2};
}

// The panel takes a click on rows 6 to 23 from column 39 to the screen's right edge.
struct PanelArea {
    int first_row, last_row, first_column;

    constexpr bool contains(int row, int column) const {
        return column >= first_column && row >= first_row && row <= last_row;
    }
};
constexpr PanelArea kPanelClickArea{6, 23, 39};

// The panel's labels stand from this column, one a row from row 6.
constexpr int kPanelLabelColumn = 40;
constexpr int kFirstPanelLabelRow = 6;

// One value the panel shows after its label: where it starts, the cells it fills, and the
// column of the "*" beside it when it has one (0 when not).
struct PanelField {
    const char* key;  // its name in the layout description
    int row;
    int column;
    int width;
    int marker_column;
};

constexpr PanelField kTabletField{"tablet", 6, 57, 5, 0};
constexpr PanelField kSubQuadrantField{"sub-quadrant", 7, 54, 6, 0};
constexpr PanelField kGodField{"god", 8, 53, 14, 0};
constexpr PanelField kKingField{"king", 9, 54, 8, 0};
// Senior 1's field; Senior k + 1 stands k rows below it.
constexpr PanelField kSeniorField{"senior", 10, 60, 7, 68};
constexpr PanelField kKerubField{"kerub", 16, 47, 4, 52};
constexpr PanelField kArchangelField{"archangel", 17, 51, 5, 0};
constexpr PanelField kIntelligenceField{"intelligence", 18, 53, 6, 60};
constexpr PanelField kControlForceField{"control-force", 19, 54, 5, 60};
constexpr PanelField kRulingAngelField{"ruling-angel", 20, 54, 5, 0};
constexpr PanelField kSpiritField{"spirit", 21, 48, 4, 53};
constexpr PanelField kNumberOfSpiritField{"number-of-spirit", 22, 58, 4, 0};

constexpr PanelField kPanelFields[] = {
    kTabletField,       kSubQuadrantField, kGodField,       kKingField,
    kSeniorField,       kKerubField,       kArchangelField, kIntelligenceField,
    kControlForceField, kRulingAngelField, kSpiritField,    kNumberOfSpiritField,
};

// Whether `row` is one of the six Seniors' rows.
constexpr bool is_senior_row(int row) {
    return row >= kSeniorField.row && row < kSeniorField.row + buffers::kSeniorCount;
}

}  // namespace tablet

// SPDX-License-Identifier: MIT
// Where the tablet screen's parts stand on the main screen: the tablet picture's click area and
// its squares in pixels, and the information panel's click area and fields in text cells. The
// main loop, the click handlers, the panel and the atlas maker take them from here, and the
// checks from the description tools/layoutjson writes of them at build time. The panel's fields
// come from its table (tablet/panel_table.h).
#pragma once

#include <array>
#include <cstddef>

#include "buffers/tablet_state.h"
#include "platform/text_cell.h"
#include "tablet/panel_table.h"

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

// The panel takes a click on its rows and the note row below them, from the column before its
// labels to the screen's right edge.
struct PanelArea {
    int first_row, last_row, first_column;

    constexpr bool contains(int row, int column) const {
        return column >= first_column && row >= first_row && row <= last_row;
    }
};
constexpr PanelArea kPanelClickArea{kFirstPanelLabelRow, kPanelNoteRow, kPanelLabelColumn - 1};

// The fields of the panel's rows (tablet/panel_table.h), by name.
constexpr PanelField kTabletField = panel_field("tablet");
constexpr PanelField kSubQuadrantField = panel_field("sub-quadrant");
constexpr PanelField kGodField = panel_field("god");
constexpr PanelField kKingField = panel_field("king");
// Senior 1's field; Senior k + 1 stands k rows below it.
constexpr PanelField kSeniorField = panel_field("senior");
constexpr PanelField kKerubField = panel_field("kerub");
constexpr PanelField kArchangelField = panel_field("archangel");
constexpr PanelField kIntelligenceField = panel_field("intelligence");
constexpr PanelField kControlForceField = panel_field("control-force");
constexpr PanelField kRulingAngelField = panel_field("ruling-angel");
constexpr PanelField kSpiritField = panel_field("spirit");
constexpr PanelField kNumberOfSpiritField = panel_field("number-of-spirit");

// Every row's field, in the table's order.
constexpr auto kPanelFields = [] {
    std::array<PanelField, kPanelRowCount> fields{};
    for (int i = 0; i < kPanelRowCount; ++i) fields[static_cast<std::size_t>(i)] = field_of_row(i);
    return fields;
}();

// The list window in which a spelling is chosen: the top, left and bottom of its frame (its right
// edge is its list's, tablet/panel_table.h), where its title stands, and its entries, one a row
// from the first, at most `rows_shown` rows; the Kerub's in up to `kerub_columns` columns
// `kerub_column_step` apart. A click counts from the column before the entries; in the Kerub's
// further columns, on the `kerub_click_cells` cells from the column before their entries (the
// last column reaches the screen's edge).
struct ListWindowLayout {
    int top_row, left_column, bottom_row;
    int title_row, title_column;
    int first_entry_row, entry_column, rows_shown;
    int kerub_columns, kerub_column_step, kerub_click_cells;
};
constexpr ListWindowLayout kListWindow{7, 8, 17, 8, 10, 9, 11, 8, 4, 8, 6};

// Whether `row` is one of the six Seniors' rows.
constexpr bool is_senior_row(int row) {
    return row >= kSeniorField.row && row < kSeniorField.row + buffers::kSeniorCount;
}

}  // namespace tablet

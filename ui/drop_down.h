// SPDX-License-Identifier: MIT
// The drop-down list of one menu of the bar, as MenuBar::run shows it: a framed window below the
// title, joined to it by marks on the bar and junctions on the frame, one item a row, the
// selected item in the highlight word.
#pragma once

#include "ui/menu.h"
#include "ui/places.h"
#include "ui/window.h"

namespace ui::detail {

class DropDown {
public:
    // The list of `menu`, whose title starts in column `title_col` of bar row `bar_row`.
    // Nothing is drawn yet.
    DropDown(int bar_row, int title_col, const MenuDef& menu);
    DropDown(const DropDown&) = delete;
    DropDown& operator=(const DropDown&) = delete;

    // Opens the window, draws the marks, the junctions and every item, and highlights item 0.
    void open();
    // Closes the window (the screen beneath comes back) and blanks the marks on the bar.
    void close();

    int selected() const { return selected_; }
    // Draws the selected item's row in the highlight word, or back in the normal word.
    void show_selected(bool highlighted);
    // Selects `item` and highlights it.
    void select(int item);

    // The item whose row holds the cell, within the highlight's columns, or -1.
    int item_at(int row, int col) const;
    // True when the cell lies inside the window, frame included.
    bool covers(int row, int col) const;

private:
    const MenuDef& menu_;
    int bar_row_;
    int x_;  // the title's start column; items start here too
    int t_;  // the title's length
    int w_;  // the widest of the title and the items
    Window window_;
    int selected_ = 0;
    PlaceGroup places_{true};  // the items while the list is open
};

}  // namespace ui::detail

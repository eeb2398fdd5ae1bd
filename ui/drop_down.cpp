// SPDX-License-Identifier: MIT
#include "ui/drop_down.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/colour_scheme.h"
#include "ui/text_cells.h"

namespace ui::detail {

namespace {

constexpr std::uint8_t kMark = 0xB3;      // │ beside the title on the bar
constexpr std::uint8_t kJunction = 0xC1;  // ┴ on the list's top frame line

int length(const char* text) { return static_cast<int>(std::strlen(text)); }

// Counting the title keeps the right junction, at x_ + t_, left of the window's corner even when
// every item is shorter than the title.
int widest(const MenuDef& menu) {
    int w = length(menu.title);
    for (int i = 0; i < menu.item_count; ++i) {
        w = std::max(w, length(menu.items[i].text));
    }
    return w;
}

}  // namespace

// w_ is declared before window_ in the class, so it is already set when the window's right edge is
// worked out. With bar row 1, title column 3, four items and a widest text of 6, the window spans
// rows 2 to 7 and columns 1 to 10.
DropDown::DropDown(int bar_row, int title_col, const MenuDef& menu)
    : menu_(menu),
      bar_row_(bar_row),
      x_(title_col),
      t_(length(menu.title)),
      w_(widest(menu)),
      window_(bar_row + 1, title_col - 2, bar_row + menu.item_count + 2, title_col + w_ + 1,
              colour_scheme().normal, kFrameSingle) {}

// The window has to open first, because the junctions overwrite cells of its top frame line.
// Selecting item 0 comes last, since it repaints a row drawn in the normal word.
void DropDown::open() {
    const TextAttr normal = colour_scheme().normal;
    window_.open();
    put_char(bar_row_, x_ - 1, normal, kMark);
    put_char(bar_row_, x_ + t_, normal, kMark);
    put_char(bar_row_ + 1, x_ - 1, normal, kJunction);
    put_char(bar_row_ + 1, x_ + t_, normal, kJunction);
    std::vector<Place> items;
    items.reserve(menu_.item_count);
    for (int i = 0; i < menu_.item_count; ++i) {
        const MenuItem& item = menu_.items[i];
        put_hotkey_text(bar_row_ + 2 + i, x_, item.hot_key_index, normal, item.text);
        items.push_back(
            cell_place(PlaceKind::menu_item, bar_row_ + 2 + i, x_ - 1, w_ + 2, item.text));
    }
    places_.set(std::move(items));
    select(0);
}

void DropDown::close() {
    const TextAttr normal = colour_scheme().normal;
    places_.set({});
    window_.close();
    // The marks stand on the bar row, one above the window, so closing the window does not remove
    // them.
    put_char(bar_row_, x_ - 1, normal, ' ');
    put_char(bar_row_, x_ + t_, normal, ' ');
}

void DropDown::show_selected(bool highlighted) {
    const TextAttr attr = highlighted ? colour_scheme().highlight : colour_scheme().normal;
    const int row = bar_row_ + 2 + selected_;
    const MenuItem& item = menu_.items[selected_];
    // The fill reaches one cell past the widest text on both sides and would wipe the label, so
    // the text is drawn after it.
    fill_block(row, x_ - 1, row, x_ + w_, static_cast<std::uint16_t>(attr >> 8));
    put_hotkey_text(row, x_, item.hot_key_index, attr, item.text);
}

// The previously selected row is not repainted here; a caller that moves the selection calls
// show_selected(false) first.
void DropDown::select(int item) {
    selected_ = item;
    show_selected(true);
    places_.set_current(item);
}

// With the bar on row 1, row 3 is item 0. Frame cells give -1.
int DropDown::item_at(int row, int col) const {
    const int item = row - (bar_row_ + 2);
    if (item < 0 || item >= menu_.item_count || col < x_ - 1 || col > x_ + w_) return -1;
    return item;
}

bool DropDown::covers(int row, int col) const {
    return row >= bar_row_ + 1 && row <= bar_row_ + menu_.item_count + 2 && col >= x_ - 2 &&
           col <= x_ + w_ + 1;
}

}  // namespace ui::detail

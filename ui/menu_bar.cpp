// SPDX-License-Identifier: MIT
#include "ui/menu_bar.h"

#include <cassert>
#include <cstring>
#include <utility>

#include "ui/colour_scheme.h"
#include "ui/drop_down.h"
#include "ui/keyboard.h"
#include "ui/text_cells.h"
#include "ui/text_cursor.h"
#include "ui/user_input.h"

namespace ui {

namespace {

constexpr int kFirstTitleColumn = 3;
constexpr int kTitleGap = 2;

int length(const char* text) { return static_cast<int>(std::strlen(text)); }

bool is_character(KeyCode code) { return code >= 32 && code <= 127; }

}  // namespace

MenuBar::MenuBar(int row, int menu_count, const MenuDef* menus, Action bar_help)
    : row_(static_cast<std::uint16_t>(row)),
      menu_count_(static_cast<std::uint16_t>(menu_count)),
      menus_(menus),
      bar_help_(bar_help) {}

void MenuBar::draw() {
    int saved_row = 0, saved_col = 0;
    get_text_pos(saved_row, saved_col);
    text_cursor_hide();
    const TextAttr normal = colour_scheme().normal;
    fill_block(row_, 1, row_, 80, static_cast<std::uint16_t>(normal >> 8));
    title_columns_.assign(menu_count_, 0);
    hot_key_letters_.assign(menu_count_, 0);
    int col = kFirstTitleColumn;
    std::vector<Place> titles;
    titles.reserve(menu_count_);
    for (int m = 0; m < menu_count_; ++m) {
        const MenuDef& menu = menus_[m];
        title_columns_[m] = static_cast<std::uint16_t>(col);
        hot_key_letters_[m] = static_cast<char>(
            upper_case(static_cast<unsigned char>(menu.title[menu.hot_key_index])));
        put_hotkey_text(row_, col, menu.hot_key_index, normal, menu.title);
        titles.push_back(
            cell_place(PlaceKind::menu_title, row_, col, length(menu.title), menu.title));
        col += length(menu.title) + kTitleGap;
    }
    places_.set(std::move(titles));
    set_text_pos(saved_row, saved_col);
    text_cursor_show();
}

int MenuBar::title_at(int col, bool open_rule) const {
    for (int m = 0; m < static_cast<int>(title_columns_.size()); ++m) {
        const int start = title_columns_[m];
        const int end = start + length(menus_[m].title);  // the mark column
        if (start <= col && (open_rule ? col <= end : col < end)) return m;
    }
    return -1;
}

int MenuBar::menu_with_letter(char letter) const {
    for (int m = 0; m < static_cast<int>(hot_key_letters_.size()); ++m) {
        if (hot_key_letters_[m] == letter) return m;
    }
    return -1;
}

int MenuBar::neighbour(int menu, int step) const {
    int m = menu;
    do {
        m = (m + step + menu_count_) % menu_count_;
    } while (m != menu && menus_[m].item_count == 1);
    return m;
}

KeyCode MenuBar::run(KeyCode key) {
    int saved_row = 0, saved_col = 0;
    get_text_pos(saved_row, saved_col);
    int menu = -1;
    while (menu < 0) {
        if (key == 0) {
            const UserInput input = wait_for_click_or_key();
            if (input.kind == UserInput::Kind::click) {
                // A click that opens no menu hands control back, so the caller's next click (on
                // the tablet picture or the panel, say) is not swallowed by the waiting bar.
                if (input.row == row_) menu = title_at(input.col, false);
                if (menu < 0) return 0;
                continue;
            }
            key = read_key();
        }
        if (key == kKeyF1 && bar_help_ != nullptr) {
            text_cursor_hide();
            bar_help_();
            set_text_pos(saved_row, saved_col);
            text_cursor_show();
            return 0;
        }
        const char letter = alt_letter(key);
        menu = letter != 0 ? menu_with_letter(letter) : -1;
        if (menu < 0) return key;
    }
    text_cursor_hide();
    const Action action = run_open(menu);
    if (action != nullptr) action();
    set_text_pos(saved_row, saved_col);
    text_cursor_show();
    return 0;
}

Action MenuBar::run_open(int menu) {
    for (;;) {
        const MenuDef& def = menus_[menu];
        assert(def.item_count >= 1);
        if (def.item_count == 1) return def.items[0].action;
        detail::DropDown list(row_, title_columns_[menu], def);
        list.open();
        for (;;) {
            KeyCode event = 0;
            int switch_to = -1;
            const UserInput input = wait_for_click_or_key();
            if (input.kind == UserInput::Kind::click) {
                const int item = list.item_at(input.row, input.col);
                if (input.row == row_) {
                    switch_to = title_at(input.col, true);
                    if (switch_to < 0) continue;
                } else if (item >= 0) {
                    event = item_letter(def.items[item]);
                } else if (list.covers(input.row, input.col)) {
                    continue;
                } else {
                    event = kKeyEscape;
                }
            } else {
                const KeyCode key = read_key();
                if (key == kKeyF1) {
                    const Action help = def.items[list.selected()].help;
                    if (help != nullptr) help();
                    continue;
                }
                event = key == kKeyEnter ? item_letter(def.items[list.selected()]) : key;
            }

            list.show_selected(false);
            const int n = def.item_count;
            if (switch_to >= 0) {
                list.close();
                menu = switch_to;
                break;
            }
            if (event == kKeyEscape) {
                list.close();
                return nullptr;
            }
            if (event == kKeyUp || event == kKeyDown) {
                list.select((list.selected() + (event == kKeyUp ? n - 1 : 1)) % n);
                continue;
            }
            if (event == kKeyLeft || event == kKeyRight) {
                list.close();
                menu = neighbour(menu, event == kKeyLeft ? -1 : 1);
                break;
            }
            if (is_character(event)) {
                const int chosen = find_item_by_letter(def.items, n, event);
                if (chosen >= 0) {
                    list.close();
                    return def.items[chosen].action;
                }
            }
            list.show_selected(true);
        }
    }
}

}  // namespace ui

// SPDX-License-Identifier: MIT
#include "ui/menu_bar.h"

#include <cassert>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/text_cell.h"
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

// Besides painting the bar, this fills the column and letter tables that title_at,
// menu_with_letter and run_open read, so it must come before run can open a menu.
void MenuBar::draw() {
    int saved_row = 0, saved_col = 0;
    get_text_pos(saved_row, saved_col);
    text_cursor_hide();
    const TextAttr normal = colour_scheme().normal;
    fill_block(row_, 1, row_, platform::kTextColumns, static_cast<std::uint16_t>(normal >> 8));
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
        // A four-letter title in column 3 puts the next one in column 9. The gap of two leaves
        // column 7 for the right mark of the first and column 8 for the left mark of the second.
        col += length(menu.title) + kTitleGap;
    }
    places_.set(std::move(titles));
    set_text_pos(saved_row, saved_col);
    text_cursor_show();
}

// With `open_rule`, used while a list is open, the mark column just after the title counts as part
// of it.
int MenuBar::title_at(int col, bool open_rule) const {
    for (int m = 0; m < static_cast<int>(title_columns_.size()); ++m) {
        const int start = title_columns_[m];
        const int end = start + length(menus_[m].title);  // the mark column
        if (start <= col && (open_rule ? col <= end : col < end)) return m;
    }
    return -1;
}

// Both sides are upper case: draw stores the letters that way and alt_letter returns them so. The
// first match wins.
int MenuBar::menu_with_letter(char letter) const {
    for (int m = 0; m < static_cast<int>(hot_key_letters_.size()); ++m) {
        if (hot_key_letters_[m] == letter) return m;
    }
    return -1;
}

// Steps round the bar past one-item menus, which have no list to show. Adding the count keeps the
// sum from going negative: of three menus, one step left of 0 is (0 - 1 + 3) % 3 = 2. If no other
// menu has a list, the walk ends back at `menu`, which is then opened again.
int MenuBar::neighbour(int menu, int step) const {
    int m = menu;
    do {
        m = (m + step + menu_count_) % menu_count_;
    } while (m != menu && menus_[m].item_count == 1);
    return m;
}

// A `key` of 0 means none was read yet, so the bar waits for input itself. A key that opens no
// menu is returned for the caller to handle; 0 says there is nothing left to handle.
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
                // `menu` is no longer negative here, so this ends the loop.
                continue;
            }
            key = read_key();
        }
        // Without a bar help, F1 goes on to the letter test, matches no Alt letter and is returned
        // to the caller.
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
    // The list is already closed, so the action starts with the screen beneath it restored. The
    // text cursor stays hidden until the action returns.
    if (action != nullptr) action();
    set_text_pos(saved_row, saved_col);
    text_cursor_show();
    return 0;
}

// Each pass shows one menu's list and closes it before the next opens, so two lists are never up
// together. The result is null when the list was dismissed or the chosen item has no action.
Action MenuBar::run_open(int menu) {
    for (;;) {
        const MenuDef& def = menus_[menu];
        assert(def.item_count >= 1);
        // Reached by Alt+letter or a click on the title, also from another menu's open list; the
        // action is returned without showing anything.
        if (def.item_count == 1) return def.items[0].action;
        detail::DropDown list(row_, title_columns_[menu], def);
        list.open();
        const ListExit exit = run_list(menu, list);
        list.close();
        if (exit.next_menu < 0) return exit.action;
        menu = exit.next_menu;
    }
}

MenuBar::ListExit MenuBar::run_list(int menu, detail::DropDown& list) const {
    const MenuDef& def = menus_[menu];
    const int n = def.item_count;
    for (;;) {
        const std::optional<ListEvent> event = list_event(def, list);
        if (!event) continue;
        // The highlight comes off before the event is judged, so each path that stays in the list
        // must put it back, through select or show_selected(true).
        list.show_selected(false);
        if (event->title >= 0) return {event->title, nullptr};
        const KeyCode key = event->key;
        if (key == kKeyEscape) return {-1, nullptr};
        if (key == kKeyUp || key == kKeyDown) {
            // Wraps at both ends: with four items, Up from item 0 gives (0 + 3) % 4 = 3 and Down
            // from item 3 gives 0.
            list.select((list.selected() + (key == kKeyUp ? n - 1 : 1)) % n);
            continue;
        }
        if (key == kKeyLeft || key == kKeyRight) {
            return {neighbour(menu, key == kKeyLeft ? -1 : 1), nullptr};
        }
        const int chosen = is_character(key) ? find_item_by_letter(def.items, n, key) : -1;
        if (chosen >= 0) return {-1, def.items[chosen].action};
        list.show_selected(true);
    }
}

// Turns one click or key into a key code or a title index, with title -1 marking a key. An empty
// result means the input is dealt with and the list stays as it is.
std::optional<MenuBar::ListEvent> MenuBar::list_event(const MenuDef& def,
                                                      const detail::DropDown& list) const {
    const UserInput input = wait_for_click_or_key();
    if (input.kind != UserInput::Kind::click) {
        const KeyCode key = read_key();
        if (key == kKeyF1) {
            const Action help = def.items[list.selected()].help;
            if (help != nullptr) help();
            return std::nullopt;
        }
        // Enter, like a click on an item, becomes the item's letter, which run_list looks up
        // again. The letters within one menu must therefore differ.
        return ListEvent{key == kKeyEnter ? item_letter(def.items[list.selected()]) : key, -1};
    }
    if (input.row == row_) {
        const int title = title_at(input.col, true);
        if (title < 0) return std::nullopt;
        return ListEvent{0, title};
    }
    const int item = list.item_at(input.row, input.col);
    if (item >= 0) return ListEvent{item_letter(def.items[item]), -1};
    // Item cells were handled above, so this catches the rest of the window, such as its frame. A
    // click beyond it closes the list as Escape does.
    if (list.covers(input.row, input.col)) return std::nullopt;
    return ListEvent{kKeyEscape, -1};
}

}  // namespace ui

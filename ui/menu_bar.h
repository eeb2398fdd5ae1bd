// SPDX-License-Identifier: MIT
// The menu bar on one screen row and the whole interaction with it: Alt and a title's letter or a
// click on a title opens its drop-down list; arrows, letters, Enter and clicks choose; Escape or a
// click elsewhere leaves; F1 calls help. The bar calls a chosen item's action itself, after the
// list is gone. The shell builds one for the main screen and runs it from its main loop.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/key_codes.h"
#include "ui/menu.h"
#include "ui/places.h"

namespace ui {

namespace detail {
class DropDown;
}

class MenuBar {
public:
    // A bar on screen row `row` with `menu_count` menus; `bar_help` (may be null) is called on
    // F1 while no menu is open. Nothing is drawn until draw().
    MenuBar(int row, int menu_count, const MenuDef* menus, Action bar_help);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Paints the bar: the row in the normal background, the titles from column 3 on, two columns
    // apart, their letters underlined. Records where each title starts and its letter.
    void draw();

    // Runs the bar until an item, a one-item menu or the bar help has run, or the user leaves a
    // list: returns 0. A key the closed bar does not handle (anything but Alt with a title's
    // letter, and F1 when there is a bar help) is returned at once. With `key` 0 the bar reads a
    // waiting key or follows a pressed button itself; a non-zero `key` is handled as if just
    // read. The text position and the cursor depth are as on entry. draw() must have run.
    KeyCode run(KeyCode key);

private:
    // The menu whose title covers `col`; with `open_rule` the mark column after a title counts.
    int title_at(int col, bool open_rule) const;
    int menu_with_letter(char letter) const;
    // The next menu of more than one item in direction `step` (+1 or -1), wrapping around.
    int neighbour(int menu, int step) const;
    // Opens `menu` and runs its list until the user chooses or leaves; everything is closed on
    // return. Gives back the action to call, which may be null.
    Action run_open(int menu);

    // Where an open list is left for: the menu to open next, or -1 and the action to call
    // (which may be null).
    struct ListExit {
        int next_menu;
        Action action;
    };
    // Runs the open list of `menu` until the user chooses, leaves or goes to another menu; the
    // list stays open for the caller to close.
    ListExit run_list(int menu, detail::DropDown& list) const;

    // One click or key that means something to an open list: a key code (a clicked item's
    // letter, Escape for a click outside the list) or the title of another menu clicked.
    struct ListEvent {
        KeyCode key;
        int title;  // -1 when no title was clicked
    };
    // The next click or key in the open list of `def`; nothing when it means nothing there (F1
    // shows the selected item's help on the way).
    std::optional<ListEvent> list_event(const MenuDef& def, const detail::DropDown& list) const;

    std::uint16_t row_;
    std::uint16_t menu_count_;
    std::vector<std::uint16_t> title_columns_;
    std::vector<char> hot_key_letters_;
    const MenuDef* menus_;
    Action bar_help_;
    PlaceGroup places_{false};  // the titles, once drawn
};

}  // namespace ui

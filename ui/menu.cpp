// SPDX-License-Identifier: MIT
#include "ui/menu.h"

namespace ui {

// Folds both letters to upper case at each step, so neither tables nor callers need to.
int find_item_by_letter(const MenuItem* items, int count, KeyCode code) {
    for (int i = 0; i < count; ++i) {
        if (upper_case(item_letter(items[i])) == upper_case(code)) return i;
    }
    return -1;
}

}  // namespace ui

// SPDX-License-Identifier: MIT
// The dictionary window: a double-framed window, the method dialog whose buttons run the
// searches, and the closing key wait.
#include "dictionary/dictionary_window.h"

#include "buffers/shared_buffers.h"
#include "dictionary/window_attributes.h"
#include "dictionary/window_searches.h"
#include "ui/dialog.h"
#include "ui/frame.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/text_cells.h"
#include "ui/window.h"

namespace dictionary {

const ui::MenuItem kSearchMethods[kSearchMethodCount] = {
    {"Word", 0, search_by_string, nullptr},
    {"Number", 0, search_by_number, nullptr},
};

void dictionary_window() {
    ui::Window window(7, 1, 19, 79, kWindowText, ui::kFrameDouble, 0);
    buffers::current_word[0] = '\0';
    window.open();
    ui::put_text_centred(8, 40, kWindowText, "Enochian Dictionary");
    // The dialog is off the screen before the chosen search runs; Escape runs none.
    ui::run_dialog(ui::DialogPlace(13, 40, true), kSearchMethodCount, kSearchMethods,
                   {"Enochian Gematric Dictionary", "Select Method."});
    ui::put_text_centred(18, 40, kWindowText, "Press any key to exit.");
    ui::read_key();
    window.close();
}

}  // namespace dictionary

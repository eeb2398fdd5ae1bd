// SPDX-License-Identifier: MIT
#include "shell/program_actions.h"

#include "dictionary/dictionary_window.h"
#include "gematria/analyze_word.h"
#include "tablet/open_tablet.h"

namespace shell {

// Forwards menu and dialog actions to the subsystems that carry them out, so the menu tables need
// no subsystem headers.
void open_dictionary() { dictionary::dictionary_window(); }

void open_tablet_screen(int key, const ui::MenuDef& main_menu) {
    tablet::open_tablet(key, main_menu);
}

void open_word_analysis() { gematria::analyze_word(); }

}  // namespace shell

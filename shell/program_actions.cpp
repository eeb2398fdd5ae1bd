// SPDX-License-Identifier: MIT
#include "shell/program_actions.h"

#include "dictionary/dictionary_window.h"
#include "gematria/analyze_word.h"
#include "tablet/open_tablet.h"

namespace shell {

void dictionary_window() { dictionary::dictionary_window(); }

void open_tablet(int key, const ui::MenuDef& main_menu) { tablet::open_tablet(key, main_menu); }

void analyze_word() { gematria::analyze_word(); }

}  // namespace shell

#include "shell/program_actions.h"

#include "dictionary/dictionary_window.h"

namespace shell {

void dictionary_window() { dictionary::dictionary_window(); }

// Word analysis and the tablet screens arrive with their subsystems; until then their menu entry
// and buttons close the menu or dialog and change nothing.
void analyze_word() {}
void open_tablet(int) {}

}  // namespace shell

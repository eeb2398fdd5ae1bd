#include "shell/program_actions.h"

namespace shell {

// Word analysis, the dictionary window and the tablet screens arrive with their subsystems; until
// then their menu entries and buttons close the menu or dialog and change nothing.
void analyze_word() {}
void dictionary_window() {}
void open_tablet(int) {}

}  // namespace shell

// The subsystem operations the program's menus and dialogs call, gathered so the menu tables
// name them in one place: word analysis, the dictionary window and a tablet's screen.
#pragma once

namespace shell {

void analyze_word();
void dictionary_window();
void open_tablet(int key);

}  // namespace shell

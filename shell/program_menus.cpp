// SPDX-License-Identifier: MIT
#include "shell/program_menus.h"

#include <cstdlib>

#include "shell/colours.h"
#include "shell/program_actions.h"
#include "ui/colour_scheme.h"
#include "ui/dialog.h"

namespace shell {

namespace {

// Holds the program's menu tables and the small actions they name. Choosing "Select tablet" runs a
// dialog whose four buttons each hand a tablet key and kMainMenu to open_tablet_screen, while the
// help entries run a dialog of two lines with a single button. The tables and the functions name
// each other, so the functions are declared in the headers ahead of the tables.
constexpr ui::MenuItem kEnochianItems[] = {
    {"Analyze word", 0, open_word_analysis, show_analyze_word_help},
    {"Select tablet", 0, select_tablet, show_select_tablet_help},
    {"Dictionary", 0, open_dictionary, show_dictionary_help},
    {"Exit program", 0, exit_program, nullptr},
};

void open_air() { open_tablet_screen(1, kMainMenu); }
void open_water() { open_tablet_screen(2, kMainMenu); }
void open_fire() { open_tablet_screen(3, kMainMenu); }
void open_earth() { open_tablet_screen(4, kMainMenu); }

constexpr ui::MenuItem kExitButton[] = {{"Exit", 0, no_action, nullptr}};

// Every dialog of the program stands centred on row 13, column 40, and Escape closes it.
ui::DialogPlace program_dialog_place() { return ui::DialogPlace(13, 40, true); }

void show_help(const char* line1, const char* line2) {
    ui::run_dialog(program_dialog_place(), 1, kExitButton, {line1, line2});
}

}  // namespace

// The 4 is written by hand and equals the rows of kEnochianItems; change both together.
const ui::MenuDef kMainMenu = {"Enochian", 0, 4, kEnochianItems};

const ui::MenuItem kTabletButtons[kTabletButtonCount] = {
    {"AIR", 0, open_air, nullptr},
    {"WATER", 0, open_water, nullptr},
    {"FIRE", 0, open_fire, nullptr},
    {"EARTH", 0, open_earth, nullptr},
};

void select_tablet() {
    // The scheme is shared state, so the title colours are set for this dialog alone. Afterwards
    // the main screen's colours are put in, whatever colours stood there before.
    ui::colour_scheme().normal = kTitleColours;
    ui::run_dialog(program_dialog_place(), kTabletButtonCount, kTabletButtons,
                   {"Select Elemental Tablet"});
    ui::colour_scheme().normal = kMainScreenColours;
}

void exit_program() { std::exit(0); }

void no_action() {}

void show_analyze_word_help() {
    show_help("Perform Enochian Gematric calculations", "on word entered.");
}

void show_select_tablet_help() {
    show_help("Use this menu entry to select an ", "ELEMENTAL TABLET.");
}

void show_dictionary_help() {
    show_help("Enochian Gematric Dictionary", "Looks up word or number entered.");
}

}  // namespace shell

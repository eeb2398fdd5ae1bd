// SPDX-License-Identifier: MIT
#include "shell/globals.h"

#include "ui/colour_scheme.h"
#include "ui/mouse.h"
#include "ui/screen.h"

namespace shell {

// Function-local statics are built in the order written, and a second call builds nothing new.
void build_globals() {
    static ui::ColourScheme colour_scheme;
    static ui::Screen screen;
    static ui::Mouse mouse;
}

}  // namespace shell

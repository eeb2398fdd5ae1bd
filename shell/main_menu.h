// SPDX-License-Identifier: MIT
// The main screen's menu bar, owned by the entry routine for the whole run.
#pragma once

#include "ui/menu_bar.h"

namespace shell {

// Row 1, the one "Enochian" title, no bar help. Made by the start-up.
ui::MenuBar& main_menu();

}  // namespace shell

#include "shell/tablet_clicks.h"

namespace shell {

// The tablet engine's square and panel selection arrive with it; until then a click there does
// nothing.
void on_picture_click(int, int) {}
void on_panel_click(int) {}

}  // namespace shell

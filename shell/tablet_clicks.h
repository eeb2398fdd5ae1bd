// Where the main loop hands clicks on the tablet picture and on the information panel.
#pragma once

namespace shell {

void on_picture_click(int x, int y);
void on_panel_click(int row);

}  // namespace shell

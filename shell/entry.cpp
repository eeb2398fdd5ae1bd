// SPDX-License-Identifier: MIT
#include "shell/entry.h"

#include <cstring>

#include "buffers/shared_buffers.h"
#include "picture/show_picture.h"
#include "platform/graphics_library.h"
#include "shell/colours.h"
#include "shell/data_files.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "ui/colour_scheme.h"
#include "ui/keyboard.h"
#include "ui/mouse.h"
#include "ui/text_cells.h"
#include "ui/text_cursor.h"

namespace shell {

// Runs start-up in a fixed order and hands over to the main loop. The shared buffers are allocated
// first because the splash's file name is copied into one of them. The data files are loaded only
// once a key has ended the splash, and the main screen is then drawn on a cleared screen.
void veldran_main() {
    ui::MenuBar& menu = main_menu();
    buffers::allocate_shared_buffers();
    platform::graphics::set_video_mode(platform::graphics::kEgaResColour);

    std::strcpy(buffers::picture_buffer, "b_cross.pic");
    picture::show_picture(buffers::picture_buffer, 0);
    (void)ui::read_key();  // any key ends the splash; the mouse does not

    load_data_files();
    platform::graphics::clear_screen();
    ui::set_pointer_range();
    ui::text_cursor_hide();
    ui::Mouse::show();
    // Set before the menu bar is drawn, so that its first drawing already has these colours.
    ui::colour_scheme().normal = kMainScreenColours;
    menu.draw();
    ui::put_text_centred(1, 40, kTitleColours, "QUORVALIS");

    run_main_loop();
}

}  // namespace shell

#include "shell/entry.h"

#include <cstring>

#include "platform/graphics_library.h"
#include "shell/data_files.h"
#include "shell/main_loop.h"
#include "shell/shared_buffers.h"
#include "ui/colour_scheme.h"
#include "ui/keyboard.h"
#include "ui/mouse.h"
#include "ui/text_cells.h"
#include "ui/text_cursor.h"

namespace shell {

void veldran_main() {
    allocate_shared_buffers();
    platform::graphics::set_video_mode(platform::graphics::kEgaResColour);

    (void)ui::read_key();  // the splash stays until a key is pressed; the mouse does not end it

    load_data_files();
    platform::graphics::clear_screen();
    ui::set_pointer_range();
    ui::text_cursor_hide();
    ui::Mouse::show();
    ui::colour_scheme().normal = 0x0C00;
    ui::put_text_centred(1, 40, 0x0C0F, "QUORVALIS");

    run_main_loop();
}

}  // namespace shell

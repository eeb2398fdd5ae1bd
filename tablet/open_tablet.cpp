// SPDX-License-Identifier: MIT
#include "tablet/open_tablet.h"

#include <cstring>

#include "buffers/shared_buffers.h"
#include "picture/picture_file_check.h"
#include "tablet/geometry.h"
#include "tablet/load_tablet.h"
#include "tablet/message_line.h"
#include "tablet/name_derivation.h"
#include "tablet/panel.h"
#include "tablet/picture_message.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"
#include "ui/text_cells.h"

namespace tablet {

void open_tablet(int key, const ui::MenuDef& main_menu) {
    const TabletInfo* info = tablet_of_key(key);
    if (info == nullptr) return;

    ui::MenuBar bar(1, 1, &main_menu, nullptr);
    ui::Mouse::hide();
    // The picture is walked to its end before it is shown. One that cannot be shown whole is not
    // shown at all, as a missing one: the screen below the menu bar is cleared so that no other
    // tablet's picture, nor a part of this one's, stands beside this tablet's names.
    std::strcpy(buffers::picture_buffer, info->picture_file);
    const picture::PictureFileState picture_state =
        picture::show_whole_picture(buffers::picture_buffer, buffers::kPictureBufferBytes, 0);
    if (picture_state != picture::PictureFileState::readable) ui::fill_block(2, 1, 25, 80, 0);
    ui::Mouse::show();
    bar.draw();
    ui::put_text_centred(1, 40, 3087, "QUORVALIS");
    if (picture_state != picture::PictureFileState::readable) {
        char message[kMessageWidth + 1];
        describe_picture_fault(picture_state, info->picture_file, message, sizeof message);
        write_message(message);
    }

    std::strcpy(buffers::tablet_name, info->name);
    if (!load_tablet(key)) {
        // A refused section leaves the engine as before any tablet was chosen: the labels with
        // every value blank, and clicks on the picture and the panel doing nothing.
        clear_tablet_names();
        draw_panel_labels();
        return;
    }
    draw_panel_labels();
    derive_tablet_names();
    refresh_panel();

    buffers::TabletState& state = *buffers::tablet_state;
    state.selected_column = 0;
    state.selected_row = 0;
    state.spirit_alternatives = buffers::AlternativesState::none;
    state.kerub_alternatives = buffers::AlternativesState::none;
    state.control_force_alternatives = buffers::AlternativesState::none;
    state.intelligence_alternatives = buffers::AlternativesState::none;
}

bool tablet_chosen() { return buffers::tablet_name[0] != '\0'; }

}  // namespace tablet

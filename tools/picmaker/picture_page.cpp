// SPDX-License-Identifier: MIT
// Mode 10h as a blank page for each picture, and the planes taken from it for the PIC writer.
#include "tools/picmaker/picture_page.h"

#include "picture/pic_format.h"
#include "platform/pc.h"
#include "ui/text_cursor.h"

namespace picmaker {

void start_page() {
    platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
    while (ui::text_cursor_depth() >= 0) ui::text_cursor_hide();
}

picture::PlanarImage capture_page() {
    const platform::EgaAdapter& ega = platform::pc().ega();
    picture::PlanarImage image;
    for (int p = 0; p < picture::kPlaneCount; ++p) {
        const std::uint8_t* plane = ega.plane(p);
        image.planes[p].assign(plane, plane + picture::kPlaneBytes);
    }
    image.palette = platform::EgaAdapter::kDefaultPalette;
    return image;
}

}  // namespace picmaker

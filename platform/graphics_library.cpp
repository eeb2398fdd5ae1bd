// SPDX-License-Identifier: MIT
#include "platform/graphics_library.h"

#include "platform/pc.h"

namespace platform::graphics {

// Both calls act on the emulated PC: a mode change goes to its video BIOS, a clear writes zeros
// through the EGA's registers and planes.
bool set_video_mode(std::int16_t mode) {
    if (mode != kEgaResColour) return false;
    pc().video_bios().set_mode(VideoBios::kModeEga640x350);
    return true;
}

void clear_screen() {
    EgaAdapter& ega = pc().ega();
    // Set/reset off, no rotate, every bit and plane enabled: one zero byte blanks eight pixels.
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x00);
    ega.write_graphics(EgaAdapter::kGcDataRotate, 0x00);
    ega.write_graphics(EgaAdapter::kGcBitMask, 0xFF);
    ega.write_sequencer(EgaAdapter::kSeqMapMask, 0x0F);
    for (int offset = 0; offset < EgaAdapter::kVisibleLines * EgaAdapter::kBytesPerLine; ++offset) {
        ega.write(static_cast<std::uint16_t>(offset), 0);
    }
    ega.glyph_cells().clear_all();
}

}  // namespace platform::graphics

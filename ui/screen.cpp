// SPDX-License-Identifier: MIT
#include "ui/screen.h"

#include "platform/pc.h"

namespace ui {

// Holds the display in graphics for the object's lifetime; the initialiser reads the old mode
// before the body replaces it.
Screen::Screen() : start_mode_(platform::pc().video_bios().get_mode()) {
    platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
}

Screen::~Screen() {
    platform::pc().video_bios().set_mode(static_cast<std::uint8_t>(start_mode_ & 0xFF));
}

}  // namespace ui

// SPDX-License-Identifier: MIT
#include "ui/keyboard.h"

#include "platform/pc.h"

namespace ui {

// Polls until a key is waiting, then turns the BIOS key word into a key code.
int key_waiting() { return platform::pc().keyboard().key_waiting() ? 1 : 0; }

KeyCode read_key() {
    while (!key_waiting()) {
    }
    return key_code(platform::pc().keyboard().read_key());
}

}  // namespace ui

// SPDX-License-Identifier: MIT
// The two keyboard operations of the program, over the keyboard BIOS.
#pragma once

#include "ui/key_codes.h"

namespace ui {

// 1 when a key is waiting (it stays waiting), else 0.
int key_waiting();

// Waits for a key, removes it and returns its key code.
KeyCode read_key();

}  // namespace ui

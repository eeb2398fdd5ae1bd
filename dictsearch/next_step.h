// SPDX-License-Identifier: MIT
// What comes after a step of the dialogue: the command list again, or the end of the program
// because input has ended while a key was awaited.
#pragma once

namespace dictsearch {

enum class Next { commands, end };

}  // namespace dictsearch

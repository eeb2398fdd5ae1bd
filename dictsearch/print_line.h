// SPDX-License-Identifier: MIT
// Printing a dictionary line as both searches show it.
#pragma once

#include "dictionary/line_scan.h"
#include "platform/console/console.h"

namespace dictsearch {

// Prints every byte of `line` of `text` except ".", TABs unchanged, with no line end after it.
void print_line(platform::Console& console, const char* text, dictionary::Line line);

}  // namespace dictsearch

// SPDX-License-Identifier: MIT
// The displayed page as plain text, for a host's "copy the screen": the 25 rows of decoded cells
// as UTF-8. Used by the window host and the web host.
#pragma once

#include <string>

#include "platform/host/shared/cell_decoder.h"

namespace platform {

// The 25 rows of `screen`, each with its trailing blanks removed, joined by line feeds (no line
// feed after the last). Only a glyph the program drew reads as its character (DecodedCell's
// `drawn`): every other cell, picture pixels above all, even those that happen to look like a
// glyph, reads as a blank.
std::string screen_text(const DecodedScreen& screen);

}  // namespace platform

// SPDX-License-Identifier: MIT
// search_by_string: the W command.
#pragma once

#include "dictsearch/dictionary.h"
#include "dictsearch/next_step.h"
#include "dictsearch/search_line.h"
#include "platform/console/console.h"

namespace dictsearch {

// Asks for a search text and prints every line that holds it, each line once, or the not-found
// line, then waits for a key. An empty text returns at once. Returns Next::end when input ends at
// that key wait.
Next search_by_string(platform::Console& console, Dictionary dictionary, SearchLine& line);

}  // namespace dictsearch

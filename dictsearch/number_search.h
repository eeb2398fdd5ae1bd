// SPDX-License-Identifier: MIT
// search_by_number: the N command.
#pragma once

#include "dictsearch/dictionary.h"
#include "dictsearch/search_line.h"
#include "platform/console/console.h"

namespace dictsearch {

// Asks for a number and prints every entry line whose number equals it (an empty or non-numeric
// answer is 0), or "number not found". Returns to the command list without a key wait.
void search_by_number(platform::Console& console, Dictionary dictionary, SearchLine& line);

}  // namespace dictsearch

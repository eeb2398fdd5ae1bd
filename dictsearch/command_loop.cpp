// SPDX-License-Identifier: MIT
// The command key is read without echo and taken in lower case; any other key shows the command
// list again.
#include "dictsearch/command_loop.h"

#include <optional>

#include "dictsearch/messages.h"
#include "dictsearch/next_step.h"
#include "dictsearch/number_search.h"
#include "dictsearch/string_search.h"

namespace dictsearch {

void command_loop(platform::Console& console, Dictionary dictionary, SearchLine& line) {
    console.write(kBanner);
    for (;;) {
        console.write(kCommandList);
        std::optional<unsigned char> key = console.read_key();
        if (!key) return;
        auto command = static_cast<unsigned char>(*key >= 'A' && *key <= 'Z' ? *key + 32 : *key);
        if (command == 'e') return;
        if (command == 'w' && search_by_string(console, dictionary, line) == Next::end) return;
        if (command == 'n') search_by_number(console, dictionary, line);
    }
}

}  // namespace dictsearch

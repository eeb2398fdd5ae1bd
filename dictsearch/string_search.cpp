// SPDX-License-Identifier: MIT
// The string search prints the search text as data, never as a format.
#include "dictsearch/string_search.h"

#include <string_view>

#include "dictionary/string_scan.h"
#include "dictsearch/messages.h"
#include "dictsearch/print_line.h"
#include "dictsearch/search_line.h"

namespace dictsearch {

// Prints matches as the scan yields them, then waits for a key whether or not there were any.
Next search_by_string(platform::Console& console, Dictionary dictionary, SearchLine& line) {
    console.write(kStringPrompt);
    // `text` is a view into `line`, so the buffer must stay unchanged until the last write of it
    // below.
    std::string_view text = read_search_line(console, line);
    if (text.empty()) return Next::commands;

    std::uint16_t position = 0;
    bool found = false;
    // A match moves `position` to its line's end, so searching for BITOM reports a line holding
    // BITOMBITOM once.
    while (auto match =
               dictionary::next_string_match(dictionary.text, dictionary.length, text, position)) {
        found = true;
        console.write(kStringFoundHead);
        console.write(text);
        console.write("\t");
        print_line(console, dictionary.text, *match);
    }
    if (!found) {
        console.write(kStringNotFoundHead);
        console.write(text);
        console.write(kStringNotFoundTail);
    }
    console.write(kPressAnyKey);
    return console.read_key() ? Next::commands : Next::end;
}

}  // namespace dictsearch

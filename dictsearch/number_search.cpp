// SPDX-License-Identifier: MIT
// The number search walks the same number scan as veldran's dictionary window.
#include "dictsearch/number_search.h"

#include <string_view>

#include "dictionary/number_rule.h"
#include "dictionary/number_scan.h"
#include "dictsearch/messages.h"
#include "dictsearch/print_line.h"
#include "dictsearch/search_line.h"

namespace dictsearch {

// Turns the typed line into a 16-bit target, then pulls matching lines from the dictionary one at
// a time, printing each before asking for the next.
void search_by_number(platform::Console& console, Dictionary dictionary, SearchLine& line) {
    console.write(kNumberPrompt);
    std::string_view typed = read_search_line(console, line);
    std::int16_t target = dictionary::parse_number(typed.data(), typed.data() + typed.size());

    std::uint16_t position = 0;
    bool found = false;
    // A match leaves `position` at the end of its line, so the next call resumes there; it must
    // start at 0 and not be changed in between.
    while (auto match = dictionary::next_number_match(dictionary.text, dictionary.length, target,
                                                      position)) {
        found = true;
        print_line(console, dictionary.text, *match);
        console.write("\n");
    }
    if (!found) console.write(kNumberNotFound);
}

}  // namespace dictsearch

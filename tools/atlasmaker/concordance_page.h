// SPDX-License-Identifier: MIT
// The concordance: values.html, every value a name of the four tablets or a line of the
// program's dictionary has, with its names (linked to their rows) and the dictionary's other
// words with their meanings; and words.js, those words as data for the calculator.
#pragma once

#include <string>
#include <vector>

#include "tools/atlasmaker/dictionary_entries.h"
#include "tools/atlasmaker/tablet_page.h"

namespace atlasmaker {

// values.html. A dictionary line that is a tablet's name stands once, in the row of the name of
// its word and value; every other line is a word of its own under its value, linked to the
// program's dictionary search for it when the atlas lies beside the page (`program_page`).
std::string concordance_page(const std::vector<TabletSheet>& sheets,
                             const std::vector<DictionaryEntry>& entries,
                             const std::string& program_page);

// words.js: the words the concordance lists apart from the names, as [word, meaning, value].
std::string words_script(const std::vector<TabletSheet>& sheets,
                         const std::vector<DictionaryEntry>& entries);

}  // namespace atlasmaker

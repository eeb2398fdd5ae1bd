// SPDX-License-Identifier: MIT
// The entries of the program's dictionary (enocdic.txt, read as the program reads it) for the
// concordance and the calculator: each line the number search can find, with its word, its
// meaning and the number that search reads, and whether it is one of the tablets' names as the
// dictionary maker writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/dictmaker/tablet_names.h"

namespace atlasmaker {

struct DictionaryEntry {
    std::string word;          // the line up to its first TAB (or its first ".")
    std::string meaning;       // after the word's TAB run, up to the next TAB or "."
    int value = 0;             // the entry number the number search reads after the first "."
    int line = 0;              // its line in the file, from 1
    bool tablet_name = false;  // word and meaning are one of `tablet_names`
};

// Every line of `text` (single line feeds) that holds a ".", in the order of the file; lines
// without one are headings, which no search of numbers finds.
std::vector<DictionaryEntry> dictionary_entries(
    std::string_view text, const std::vector<dictmaker::NamedWord>& tablet_names);

}  // namespace atlasmaker

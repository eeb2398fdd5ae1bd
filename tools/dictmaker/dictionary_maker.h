// SPDX-License-Identifier: MIT
// Making the dictionary text from the lexicon: a few heading lines without a full stop, then one
// entry a line, WORD TAB GLOSS TAB "." VALUE, ordered by value and then by word, lines ended by
// CR LF. The checks here are what keep the file readable by both programs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dictmaker/tablet_names.h"

namespace dictmaker {

// The most text bytes either program reads, counted after CR LF becomes LF.
constexpr std::size_t kMaxTextBytes = 40000;
// Every line shown by the number search, from column 3, must end before this column, so that it
// stays inside the dictionary window's frame.
constexpr unsigned kEndBeforeColumn = 78;
constexpr unsigned kNumberSearchStartColumn = 3;
// The string search starts its column counter at 4 whatever the length of the search text (its
// screen column is the counter plus that length), so its tab stops fall at the same counters.
constexpr unsigned kStringSearchStartCounter = 4;

struct MadeDictionary {
    std::string text;   // the file's bytes; empty when `error` is set
    std::string error;  // what is wrong with the lexicon, naming its line
};

// Makes the dictionary from the text of a lexicon: lines of WORD TAB GLOSS [TAB SOURCE]; lines
// that start with "#" and empty lines are skipped. The names of the tablets come as lines of
// their own, beside a lexicon line of the same word. Fails when the lexicon holds no entry, a
// word is not A to Z, a lexicon word occurs twice, a gloss is empty or holds a full stop or a
// byte that is not upper-case printable ASCII, a word or gloss would run into the next column of
// the dictionary window (a word has at most 12 letters, a gloss at most 23 characters), a line
// would not fit the window, or the text would exceed kMaxTextBytes. The message names the lexicon
// line or the tablet name.
MadeDictionary make_dictionary(std::string_view lexicon,
                               const std::vector<NamedWord>& tablet_names = {});

// The line of one entry as the dictionary holds it, without its line end.
std::string entry_line(std::string_view word, std::string_view gloss, int value);

// What keeps WORD with GLOSS and VALUE from being a line of the dictionary, by the checks
// make_dictionary applies to each of its entries (the word A to Z, the gloss upper-case text
// without a full stop, both inside their columns, the line inside the window), or an empty text.
std::string entry_fault(std::string_view word, std::string_view gloss, int value);

// What breaks the dictionary window for one line of a dictionary text (LF-ended lines, the LF not
// included), by the rules the maker holds its own lines to: a NUL byte, a line reaching
// kEndBeforeColumn, or, in either search, a TAB-parted line whose first part runs into the
// meaning's column or whose second part runs into the value's. Empty when the line is shown
// whole.
std::string shown_line_fault(std::string_view line);

}  // namespace dictmaker

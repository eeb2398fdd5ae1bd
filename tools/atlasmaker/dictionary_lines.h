// SPDX-License-Identifier: MIT
// The lines of the program's dictionary (enocdic.txt, read as the program reads it) found by
// their word, the line's text up to its first TAB, and shown as the dictionary window shows
// them: each TAB run a gap to the next column stop, the "." before the number hidden.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace atlasmaker {

class DictionaryLines {
public:
    // `text` is the dictionary's text with single line feeds.
    explicit DictionaryLines(std::string_view text);

    // The shown lines whose word is `word` in upper case, in the order of the file.
    const std::vector<std::string>& lines_of(std::string_view word) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> by_word_;
};

// The upper-case form of a name, as the dictionary spells its words.
std::string upper_case(std::string_view text);

}  // namespace atlasmaker

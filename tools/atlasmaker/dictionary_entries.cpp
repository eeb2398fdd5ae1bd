// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/dictionary_entries.h"

#include <algorithm>
#include <limits>

#include "dictionary/number_rule.h"

namespace atlasmaker {

namespace {

// Strips spaces and tabs from both ends only, so inner blanks stay. The result is a view into the
// caller's text, and it is empty when there was nothing else.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// `dot` must be the index of the line's first "." and must fit 16 bits; `dictionary_entries`
// checks both before the call.
DictionaryEntry entry_of(std::string_view line, std::size_t dot, int line_number) {
    DictionaryEntry entry;
    entry.line = line_number;
    // The program reads at most 40,000 bytes, so a line's offsets fit the number rule's; a longer
    // text's line is read as far as they reach.
    line = line.substr(0, std::numeric_limits<std::uint16_t>::max());
    entry.value = dictionary::entry_number(line.data(), static_cast<std::uint16_t>(line.size()),
                                           static_cast<std::uint16_t>(dot));
    const std::string_view before = line.substr(0, dot);
    const std::size_t tab = before.find('\t');
    // With no TAB the position is npos, and the word is everything before the ".".
    entry.word = std::string(trimmed(before.substr(0, tab)));
    if (tab != std::string_view::npos) {
        // For "AB", two TABs, "fire", TAB, "x" before the ".", the word is "AB" and the meaning
        // "fire"; "x" is dropped. Without a TAB the meaning stays empty.
        std::string_view rest = before.substr(tab);
        while (!rest.empty() && rest.front() == '\t') rest.remove_prefix(1);
        entry.meaning = std::string(trimmed(rest.substr(0, rest.find('\t'))));
    }
    return entry;
}

}  // namespace

std::vector<DictionaryEntry> dictionary_entries(
    std::string_view text, const std::vector<dictmaker::NamedWord>& tablet_names) {
    std::vector<DictionaryEntry> entries;
    std::size_t start = 0;
    int line_number = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Steps past the line feed; after a last line without one this lands beyond the text's
        // size, which ends the loop.
        start = end + 1;
        // Counted before the test for a ".", so headings and blank lines keep the numbering true
        // to the file.
        ++line_number;
        const std::size_t dot = line.find('.');
        if (dot == std::string_view::npos || dot > std::numeric_limits<std::uint16_t>::max()) {
            continue;
        }
        DictionaryEntry entry = entry_of(line, dot, line_number);
        // Word and meaning must both match exactly, so a line with a name's spelling but another
        // meaning still counts as a word of its own.
        entry.tablet_name = std::any_of(
            tablet_names.begin(), tablet_names.end(), [&](const dictmaker::NamedWord& named) {
                return named.word == entry.word && named.gloss == entry.meaning;
            });
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace atlasmaker

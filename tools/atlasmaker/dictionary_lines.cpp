// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/dictionary_lines.h"

#include <cctype>

#include "dictionary/line_layout.h"

namespace atlasmaker {

namespace {

// The column the number search starts a line at; the window's tab stops count from there.
constexpr std::uint16_t kFirstColumn = 3;

std::string shown_line(std::string_view line) {
    std::string shown;
    dictionary::lay_out_line(
        line.data(), line.data() + line.size(), kFirstColumn,
        [&](std::uint16_t at, char byte) {
            shown.resize(at - kFirstColumn, ' ');
            shown.push_back(byte);
        },
        [&](std::uint16_t, std::uint16_t to) { shown.resize(to - kFirstColumn, ' '); });
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

}  // namespace

std::string upper_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

DictionaryLines::DictionaryLines(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // A carriage return that is not part of a CR LF pair stays in the text; it is no part of
        // what the window shows of the line's end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        by_word_[std::string(line.substr(0, tab))].push_back(shown_line(line));
    }
}

const std::vector<std::string>& DictionaryLines::lines_of(std::string_view word) const {
    static const std::vector<std::string> kNone;
    const auto found = by_word_.find(upper_case(word));
    return found == by_word_.end() ? kNone : found->second;
}

}  // namespace atlasmaker

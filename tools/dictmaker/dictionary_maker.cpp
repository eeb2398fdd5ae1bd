// SPDX-License-Identifier: MIT
// The maker works on LF-ended lines, which is how both programs see the file, and writes CR LF
// only when it joins them; the size and width checks therefore count what the programs read.
#include "tools/dictmaker/dictionary_maker.h"

#include <algorithm>
#include <set>
#include <vector>

#include "dictionary/line_layout.h"
#include "gematria/letter_value.h"

namespace dictmaker {

namespace {

constexpr std::string_view kTitle = "ENOCHIAN GEMATRIC DICTIONARY";
constexpr std::string_view kLexiconHeading =
    "THE WORDS OF THE NINETEEN CALLS AND THE NAMES OF THE THIRTY AETHYRS";
constexpr std::string_view kTabletHeading = "WITH THE NAMES OF THE FOUR ELEMENTAL TABLETS";
constexpr std::string_view kColumnsHeading = "WORD\tMEANING\tVALUE";

struct Entry {
    int value;
    std::string word;
    std::string gloss;
    std::string source;  // where it came from, for a message: "lexicon line 12: "
};

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool is_word(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool is_gloss(std::string_view gloss) {
    return !gloss.empty() && std::all_of(gloss.begin(), gloss.end(), [](char c) {
        return c >= ' ' && c <= '~' && c != '.' && !(c >= 'a' && c <= 'z');
    });
}

int word_value(std::string_view word) {
    int sum = 0;
    for (char c : word) sum += gematria::letter_value(c);
    return sum;
}

bool fits_window(std::string_view line) {
    std::uint16_t end =
        dictionary::shown_end(line.data(), line.data() + line.size(), kNumberSearchStartColumn);
    return end - 1u < kEndBeforeColumn;  // `end` is one past the last column drawn
}

std::string line_of(const Entry& entry) { return entry_line(entry.word, entry.gloss, entry.value); }

// The column counter each search starts a shown line with.
constexpr std::uint16_t kShownStartCounters[] = {kNumberSearchStartColumn,
                                                 kStringSearchStartCounter};
constexpr std::size_t kMaxWordLetters = dictionary::kFirstTabStop - 1 - kStringSearchStartCounter;
constexpr std::size_t kMaxGlossCharacters =
    dictionary::kSecondTabStop - 1 - dictionary::kFirstTabStop;

// An entry line keeps its columns when, in both searches, its first TAB run blanks at least one
// column before the first tab stop and its second one before the second: the word then ends
// before the meaning's column and the meaning before the value's, each followed by a blank.
// Returns what breaks, or an empty text.
std::string column_fault(const Entry& entry) {
    const std::string line = line_of(entry);
    for (std::uint16_t start : kShownStartCounters) {
        bool word_fits = false;
        bool gloss_fits = false;
        dictionary::lay_out_line(
            line.data(), line.data() + line.size(), start, [](std::uint16_t, char) {},
            [&](std::uint16_t, std::uint16_t to) {
                if (to == dictionary::kFirstTabStop) word_fits = true;
                if (to == dictionary::kSecondTabStop && word_fits) gloss_fits = true;
            });
        if (!word_fits) {
            return "the word " + entry.word + " has " + std::to_string(entry.word.size()) +
                   " letters, but at most " + std::to_string(kMaxWordLetters) +
                   " end before the meaning's column";
        }
        if (!gloss_fits) {
            return "the meaning \"" + entry.gloss + "\" has " + std::to_string(entry.gloss.size()) +
                   " characters, but at most " + std::to_string(kMaxGlossCharacters) +
                   " end before the value's column";
        }
    }
    return {};
}

// Whether the TAB runs of `line` reach each tab stop that its TABs ask for, in both searches: the
// first part then ends before the meaning's column and the second before the value's.
struct ColumnsKept {
    bool first = true;
    bool second = true;
};

ColumnsKept columns_kept(std::string_view line) {
    const std::size_t tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    ColumnsKept kept;
    for (std::uint16_t start : kShownStartCounters) {
        bool first = false;
        bool second = false;
        dictionary::lay_out_line(
            line.data(), line.data() + line.size(), start, [](std::uint16_t, char) {},
            [&](std::uint16_t, std::uint16_t to) {
                if (to == dictionary::kFirstTabStop) first = true;
                if (to == dictionary::kSecondTabStop && first) second = true;
            });
        if (tabs >= 1 && !first) kept.first = false;
        if (tabs >= 2 && !second) kept.second = false;
    }
    return kept;
}

std::string where(std::size_t line_number) {
    return "lexicon line " + std::to_string(line_number) + ": ";
}

// The lexicon's entries, each line checked; what is wrong with the first bad line, or an empty
// text.
std::string read_lexicon(std::string_view lexicon, std::vector<Entry>& entries) {
    std::set<std::string, std::less<>> words;
    std::size_t line_number = 0;
    for (std::string_view raw : split(lexicon, '\n')) {
        ++line_number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (raw.find('\0') != std::string_view::npos) return where(line_number) + "a NUL byte";
        if (raw.empty() || raw.front() == '#') continue;
        std::vector<std::string_view> fields = split(raw, '\t');
        if (fields.size() < 2 || fields.size() > 3) {
            return where(line_number) + "expected WORD, GLOSS and SOURCE separated by TABs";
        }
        if (!is_word(fields[0])) return where(line_number) + "the word is not A to Z only";
        if (!is_gloss(fields[1])) {
            return where(line_number) +
                   "the gloss is empty, holds a full stop or is not upper-case text";
        }
        if (!words.emplace(fields[0]).second) {
            return where(line_number) + "the word " + std::string(fields[0]) + " occurs twice";
        }
        entries.push_back({word_value(fields[0]), std::string(fields[0]), std::string(fields[1]),
                           where(line_number)});
    }
    // The tablets' names alone make no dictionary: a lexicon of only comments is a mistake.
    if (entries.empty()) return "the lexicon holds no entry, only comments and empty lines";
    return {};
}

// The tablets' names as entries of their own; what is wrong with the first bad one, or an empty
// text.
std::string add_tablet_names(const std::vector<NamedWord>& tablet_names,
                             std::vector<Entry>& entries) {
    for (const NamedWord& named : tablet_names) {
        if (!is_word(named.word)) return "the tablet name " + named.word + " is not A to Z only";
        if (!is_gloss(named.gloss)) return "the gloss " + named.gloss + " is not valid";
        entries.push_back({word_value(named.word), named.word, named.gloss,
                           "the tablet name " + named.word + ": "});
    }
    return {};
}

// The file's lines: the title and headings, then the entries by value, equal values by word,
// equal words in the order they came in (the lexicon's line, then the tablets').
std::vector<std::string> dictionary_lines(std::vector<Entry>& entries, bool with_tablet_names) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.value != b.value ? a.value < b.value : a.word < b.word;
    });
    std::vector<std::string> lines = {std::string(kTitle), std::string(kLexiconHeading)};
    if (with_tablet_names) lines.emplace_back(kTabletHeading);
    lines.emplace_back(kColumnsHeading);
    lines.emplace_back();
    for (const Entry& entry : entries) lines.push_back(line_of(entry));
    return lines;
}

// The lines joined with CR LF, once each fits the dictionary window and all fit its buffer.
MadeDictionary join_lines(const std::vector<std::string>& lines) {
    std::size_t text_bytes = 0;
    for (const std::string& line : lines) {
        if (!fits_window(line)) {
            return {{},
                    "the line \"" + line + "\" would reach column " +
                        std::to_string(kEndBeforeColumn) + " in the dictionary window"};
        }
        text_bytes += line.size() + 1;
    }
    if (text_bytes > kMaxTextBytes) {
        return {{},
                "the dictionary would hold " + std::to_string(text_bytes) +
                    " bytes of text, more than " + std::to_string(kMaxTextBytes)};
    }
    MadeDictionary made;
    made.text.reserve(text_bytes + lines.size());
    for (const std::string& line : lines) made.text += line + "\r\n";
    return made;
}

}  // namespace

std::string entry_line(std::string_view word, std::string_view gloss, int value) {
    return std::string(word) + "\t" + std::string(gloss) + "\t." + std::to_string(value);
}

std::string entry_fault(std::string_view word, std::string_view gloss, int value) {
    if (!is_word(word)) return "the word is not A to Z only";
    if (!is_gloss(gloss)) return "the gloss is empty, holds a full stop or is not upper-case text";
    const Entry entry{value, std::string(word), std::string(gloss), {}};
    std::string fault = column_fault(entry);
    if (fault.empty() && !fits_window(line_of(entry))) {
        fault = "the line would reach column " + std::to_string(kEndBeforeColumn) +
                " in the dictionary window";
    }
    return fault;
}

MadeDictionary make_dictionary(std::string_view lexicon,
                               const std::vector<NamedWord>& tablet_names) {
    std::vector<Entry> entries;
    std::string fault = read_lexicon(lexicon, entries);
    if (fault.empty()) fault = add_tablet_names(tablet_names, entries);
    if (!fault.empty()) return {{}, fault};
    for (const Entry& entry : entries) {
        fault = column_fault(entry);
        if (!fault.empty()) return {{}, entry.source + fault};
    }
    return join_lines(dictionary_lines(entries, !tablet_names.empty()));
}

std::string shown_line_fault(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) return "a NUL byte, which ends the text there";
    if (!fits_window(line)) {
        return "the line reaches column " + std::to_string(kEndBeforeColumn) +
               " in the dictionary window";
    }
    const ColumnsKept kept = columns_kept(line);
    if (!kept.first) return "the text before the first TAB runs into the meaning's column";
    if (!kept.second) return "the text before the second TAB runs into the value's column";
    return {};
}

}  // namespace dictmaker

// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/concordance_page.h"

#include <map>
#include <set>

#include "shell/screen_link.h"
#include "tools/atlasmaker/html_text.h"

namespace atlasmaker {

namespace {

// Both pointers lead into the caller's sheets, which must stay alive and unchanged while the rows
// are in use.
struct FoundName {
    const tablet::TabletInfo* tablet;
    const AtlasName* name;
};

// One value's share of the table. A dictionary line ends up either in `words`, to be listed by
// itself, or as a word in `names_in_dictionary`, which only marks names already listed.
struct ValueRow {
    std::vector<FoundName> names;
    std::vector<const DictionaryEntry*> words;
    std::set<std::string> names_in_dictionary;  // the names' words whose own line is merged
};

// Everything under its value: the names, then each dictionary line, merged into its name's row
// when it is a tablet's name whose word a name of that value has.
std::map<int, ValueRow> by_value(const std::vector<TabletSheet>& sheets,
                                 const std::vector<DictionaryEntry>& entries) {
    // An ordered map, so that walking it gives the values from the smallest up.
    std::map<int, ValueRow> rows;
    // The upper-case letters of the names under each value. The sheets must be gone through
    // completely before the entries, since the merge test below looks names up here.
    std::map<int, std::set<std::string>> name_words;
    for (const TabletSheet& sheet : sheets) {
        for (const AtlasName& name : sheet.names.names) {
            rows[name.value].names.push_back({sheet.names.tablet, &name});
            name_words[name.value].insert(upper_case(name.letters));
        }
    }
    for (const DictionaryEntry& entry : entries) {
        ValueRow& row = rows[entry.value];
        // Both the word and the value have to agree: a tablet name's line whose value differs from
        // that of the name with those letters stays a separate word. The entry's word is compared
        // as it stands, so it matches only in upper case.
        if (entry.tablet_name && name_words[entry.value].count(entry.word)) {
            row.names_in_dictionary.insert(entry.word);
        } else {
            row.words.push_back(&entry);
        }
    }
    return rows;
}

// Where a name stands: "FIRE" or "AIR of FIRE".
std::string place_of(const tablet::TabletInfo& info, const AtlasName& name) {
    if (name.listed.quadrant == tablet::SubQuadrant::none) return info.name;
    return std::string(tablet::element_name(name.listed.quadrant)) + " of " + info.name;
}

// With an empty `program_page` the word is plain text; otherwise it links to that page with a
// fragment that carries the word as a text search. `data-word` is written in both cases.
std::string word_item(const DictionaryEntry& entry, const std::string& program_page) {
    std::string html = "<li class=\"word\" data-word=\"" + escaped(entry.word) + "\">";
    if (program_page.empty()) {
        html += "<span class=\"letters\">" + escaped(entry.word) + "</span>";
    } else {
        shell::ScreenLink link;
        link.form = shell::ScreenLink::Form::text;
        link.word = entry.word;
        html += "<a class=\"program\" href=\"" + escaped(program_page) + "#" +
                escaped(shell::named_fragment(link)) +
                "\" title=\"The dictionary window's search "
                "for " +
                escaped(entry.word) + " in veldran\">" + escaped(entry.word) + "</a>";
    }
    return html + " <span class=\"meaning\">" + escaped(entry.meaning) + "</span></li>";
}

// `text` as a JavaScript string literal; the dictionary's lines are plain ASCII, and any other
// byte is written as an escape.
std::string quoted(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        // Without the cast, a byte from 0x80 up could be negative where char is signed, and the
        // shift below would then give a wrong index into the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // JavaScript reads exactly two digits after \x, so a following letter or digit is not
            // drawn into the escape. Byte 0xe9 gives digits 14 and 9, written \xe9.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

// Groups everything with by_value() and writes one table row per value, names before words. The
// rows point into both arguments, but only the finished text leaves the function.
std::string concordance_page(const std::vector<TabletSheet>& sheets,
                             const std::vector<DictionaryEntry>& entries,
                             const std::string& program_page) {
    const std::map<int, ValueRow> rows = by_value(sheets, entries);
    std::string html =
        page_head("Names and words by value \u2014 Atlas of the tablets", "values.html");
    html +=
        "<article class=\"values\" aria-labelledby=\"values-title\">\n"
        "<h1 id=\"values-title\">The names and words by value</h1>\n<p>Every value that a name "
        "of the four tablets or a line of the program's dictionary has, from the smallest: the "
        "names of that value, each with its kind and its place<span class=\"screen-only\"> and "
        "linked to its row on its tablet's page</span>, then the dictionary's other words of that "
        "value (the words of the Calls "
        "and the names of the Aethyrs) with their meanings. A name that has a line of its own in "
        "the dictionary is marked \u201cin the dictionary\u201d. A Spirit's value is its Number "
        "of Spirit.<span class=\"screen-only\"> A value's row can be linked to as "
        "<code>values.html#value-427</code>.</span></p>\n"
        "<table class=\"by-value\">\n<caption>The names of the four tablets and the words of the "
        "dictionary by their values</caption>\n<thead><tr><th scope=\"col\">Value</th>"
        "<th scope=\"col\">Names and words</th></tr></thead>\n<tbody>\n";
    for (const auto& [value, row] : rows) {
        const std::string number = std::to_string(value);
        html += "<tr id=\"value-" + number + "\" data-value=\"" + number + "\"><th scope=\"row\">" +
                number + "</th><td><ul>";
        for (const FoundName& f : row.names) {
            // The same upper-case form that by_value() stored, so the lookup in
            // `names_in_dictionary` below can match; the visible link keeps the letters in their
            // own case.
            const std::string word = upper_case(f.name->letters);
            html += "<li class=\"name\" data-word=\"" + escaped(word) + "\"><a href=\"" +
                    file_of(*f.tablet, ".html") + "#" + f.name->id + "\">" +
                    escaped(f.name->letters) + "</a> <span class=\"what\">" +
                    escaped(f.name->label) + ", " + escaped(place_of(*f.tablet, *f.name));
            // The mark stands in for the merged dictionary line, which is not among `row.words`.
            // If several names of this value share the word, each gets the mark.
            if (row.names_in_dictionary.count(word)) {
                html += "<span class=\"in-dictionary\">, in the dictionary</span>";
            }
            // Closes the "what" span opened before the label, so the dictionary mark sits inside
            // it.
            html += "</span></li>";
        }
        for (const DictionaryEntry* entry : row.words) html += word_item(*entry, program_page);
        html += "</ul></td></tr>\n";
    }
    html += "</tbody>\n</table>\n</article>\n";
    return html + page_foot();
}

// Uses the same grouping as the page, so the script holds just the words the page lists apart from
// names, by rising value and in dictionary order within a value.
std::string words_script(const std::vector<TabletSheet>& sheets,
                         const std::vector<DictionaryEntry>& entries) {
    std::string js =
        "// The dictionary's words apart from the tablets' names, for the atlas's calculator, made "
        "by\n// the atlas maker from the dictionary the program reads: each is [word, meaning, "
        "value].\nwindow.atlasWords = [\n";
    // The loop keeps the temporary map alive until it ends, so the references to its rows stay
    // valid.
    for (const auto& [value, row] : by_value(sheets, entries)) {
        for (const DictionaryEntry* entry : row.words) {
            // Each entry ends in a comma, the last one too; a JavaScript array literal allows that
            // without gaining an element.
            js += "[" + quoted(entry->word) + "," + quoted(entry->meaning) + "," +
                  std::to_string(value) + "],\n";
        }
    }
    return js + "];\n";
}

}  // namespace atlasmaker

// SPDX-License-Identifier: MIT
#include "shell/screen_link.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "buffers/tablet_state.h"
#include "dictionary/window_searches.h"
#include "gematria/analyze_word.h"
#include "platform/host/shared/journey_code.h"
#include "tablet/geometry.h"
#include "tablet/panel_table.h"
#include "tablet/tablet_names.h"

namespace shell {

namespace {

// The words the entry fields take from a link: the printable characters, up to the fields'
// width (the word-analysis field and the dictionary's are equally wide).
static_assert(gematria::kWordWidth == dictionary::kInputWidth);
constexpr std::size_t kWordCharacters = gematria::kWordWidth;

// The cast to unsigned char matters: std::tolower is undefined for a negative char, and bytes from
// 0x80 up are negative where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A value shown back in a refusal only when it is a short run of letters and digits, so that
// nothing of a link reaches the page but plain words.
std::string shown(std::string_view value) {
    // An empty result tells the caller to word its refusal without the value.
    if (value.empty() || value.size() > 16) return {};
    for (char c : value) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    }
    return std::string(value);
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes once, in a single pass: "%41" gives 4 * 16 + 1 = 65, "A", while "%2541" gives "%41" and
// is not decoded again. A '+' stays a '+'. A broken escape fails the whole string.
std::optional<std::string> percent_decoded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must lie inside the string. With "%4" at i = 0, 0 + 2 reaches the size 2 and
        // is refused; with "%41" the size is 3 and the digits are read.
        if (i + 2 >= s.size()) return std::nullopt;
        const int high = hex_digit(s[i + 1]), low = hex_digit(s[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// Three characters at most keep the value far from overflowing an int. Digits must fill the whole
// string, so "3x" fails, though `out` has then already been set to 3. A minus sign is accepted, so
// "-1" passes here and the caller has to check the range.
bool parse_count(std::string_view s, int& out) {
    if (s.empty() || s.size() > 3) return false;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

LinkReading refused(std::string_view reason) { return {std::nullopt, refusal_sentence(reason)}; }

LinkReading read_recorded(std::string_view fragment) {
    std::size_t digits = 1;
    // Starts behind the 'v' that read_link has already seen. For "v1.abc" it stops at 2, the '.',
    // and the first three characters, "v1.", are compared with the known prefix. "v12.abc"
    // compares "v12." and is told apart as another version rather than as unreadable.
    while (digits < fragment.size() && std::isdigit(static_cast<unsigned char>(fragment[digits])))
        ++digits;
    if (digits == fragment.size() || fragment[digits] != '.') return refused("it cannot be read");
    if (fragment.substr(0, digits + 1) != platform::kJourneyCodePrefix) {
        return refused("it was made by a version of veldran that this one does not know");
    }
    auto journey = platform::decode_journey(fragment.substr(platform::kJourneyCodePrefix.size()));
    if (!journey) return refused("its recorded journey cannot be read");
    ScreenLink link;
    link.form = ScreenLink::Form::recorded;
    link.journey = std::move(*journey);
    return {std::move(link), {}};
}

// The word of analyze, text or number: refused when it is empty, too long for the field, or
// holds a character that cannot be typed into it.
std::optional<std::string> word_refusal(std::string_view word) {
    if (word.empty()) return "it names no word";
    if (word.size() > kWordCharacters) {
        return "its word is longer than the " + std::to_string(kWordCharacters) +
               " characters of the word field";
    }
    for (char c : word) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned they fail the second.
        if (c < 0x20 || c > 0x7E) return "its word holds a character that cannot be typed";
    }
    return std::nullopt;
}

// The keys of the tablet's form, each one row of kLinkKeys.
constexpr std::string_view kTabletKey = "tablet", kSquareKey = "square", kListKey = "list";
// Evaluated at compile time by the static_assert below, so renaming a key in kLinkKeys without
// changing the constants above stops the build.
constexpr bool tablet_key(std::string_view key, bool names_screen) {
    for (const LinkKey& k : kLinkKeys) {
        if (k.key == key)
            return k.form == ScreenLink::Form::tablet && k.names_screen == names_screen;
    }
    return false;
}
static_assert(tablet_key(kTabletKey, true) && tablet_key(kSquareKey, false) &&
              tablet_key(kListKey, false));

// The row of kLinkKeys for `key`; null for a key of no form.
const LinkKey* link_key(std::string_view key) {
    for (const LinkKey& k : kLinkKeys) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

// The key that names the screen of `form`.
std::string_view screen_key(ScreenLink::Form form) {
    for (const LinkKey& k : kLinkKeys) {
        if (k.form == form && k.names_screen) return k.key;
    }
    return {};
}

// Owns its text, because decoding and case-folding make strings that the fragment itself does not
// contain.
struct Field {
    std::string key;
    std::string value;
};

// The fields of a named link, KEY=VALUE joined by '&', their keys and values percent-decoded and
// their keys case-folded; a field without '=', a broken escape or a key given twice is refused.
LinkReading split_fields(std::string_view fragment, std::vector<Field>& fields) {
    // `start` may equal the size, so that a trailing '&' still yields a last, empty part, which is
    // refused for having no '='. After the last field `start` becomes size + 1 and the loop ends.
    for (std::size_t start = 0; start <= fragment.size();) {
        std::size_t end = fragment.find('&', start);
        if (end == std::string_view::npos) end = fragment.size();
        const std::string_view part = fragment.substr(start, end - start);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) return refused("it cannot be read");
        // Decoding comes after the split, so an encoded "%26" or "%3D" becomes a '&' or '=' inside
        // the text and separates nothing. Just the first plain '=' divides a field; later ones
        // belong to the value.
        auto key = percent_decoded(part.substr(0, equals));
        auto value = percent_decoded(part.substr(equals + 1));
        if (!key || !value) return refused("it cannot be read");
        *key = lower(*key);
        // Compared after decoding and folding, so "Tablet=air&tablet=water" counts as the same key
        // twice.
        for (const Field& f : fields) {
            if (f.key != *key) continue;
            const std::string name = shown(*key);
            return refused(name.empty() ? "it names one of its parts twice"
                                        : "it names its " + name + " twice");
        }
        fields.push_back({std::move(*key), std::move(*value)});
        start = end + 1;
    }
    return {};
}

// Null when the key is absent. The pointer leads into `fields`, so the vector must not change
// while it is in use.
const Field* field_of(const std::vector<Field>& fields, std::string_view key) {
    for (const Field& f : fields) {
        if (f.key == key) return &f;
    }
    return nullptr;
}

// A word form (analyze=WORD, text=WORD, number=NUMBER), alone.
LinkReading read_word_screen(const LinkKey& key, const std::string& word) {
    if (auto why = word_refusal(word)) return refused(*why);
    // The general checks of the word come first, then the key's own test if its row has one:
    // "number=12a" passes as a word and is refused here with the row's reason.
    if (key.value_taken != nullptr && !key.value_taken(word)) return refused(key.refusal);
    ScreenLink link;
    link.form = key.form;
    link.word = word;
    return {std::move(link), {}};
}

// square=ROW,COLUMN, counted from 1, inside the tablet; an empty reason when it is.
std::string square_refusal(const std::string& square, const std::string& tablet_shown,
                           ScreenLink& link) {
    // Splits at the first comma. In "3,4,5" the second part is "4,5", which parse_count refuses
    // because its digits do not reach the end.
    const std::size_t comma = square.find(',');
    if (comma == std::string::npos ||
        !parse_count(std::string_view(square).substr(0, comma), link.square_row) ||
        !parse_count(std::string_view(square).substr(comma + 1), link.square_column)) {
        return "its square is not a row and a column, such as 3,4";
    }
    // Catches the zero and negative counts that parse_count lets through. Zero must not pass,
    // since a square_row of 0 means that no square is named. The numbers are already in `link` by
    // now, so a caller must drop the link when a reason comes back.
    if (link.square_row < 1 || link.square_row > buffers::kTabletRows || link.square_column < 1 ||
        link.square_column > buffers::kTabletColumns) {
        return tablet_shown + " has no square " + std::to_string(link.square_row) + "," +
               std::to_string(link.square_column) + ": its rows count 1 to " +
               std::to_string(buffers::kTabletRows) + " and its columns 1 to " +
               std::to_string(buffers::kTabletColumns);
    }
    return {};
}

// list=TOKEN, one of the lists of the panel's table; those read around a square need the square
// first.
std::string list_refusal(const std::string& value, ScreenLink& link) {
    link.list = tablet::list_of_token(lower(value));
    if (!link.list) {
        const std::string name = shown(value);
        return name.empty() ? "it names no spelling list" : "there is no spelling list " + name;
    }
    // Relies on the square having been read into `link` already.
    if (tablet::read_around_square(*link.list) && link.square_row == 0) {
        return "the list of the " + tablet::list_name(*link.list) + " needs a square";
    }
    return {};
}

// tablet=NAME, optionally with its square and a spelling list, in any order.
LinkReading read_tablet_screen(const std::vector<Field>& fields) {
    for (const Field& f : fields) {
        const LinkKey* key = link_key(f.key);
        if (key == nullptr || key->form != ScreenLink::Form::tablet) {
            return refused(
                "it cannot be read: a tablet is named with its square and its list only");
        }
    }
    const Field* const tablet_field = field_of(fields, kTabletKey);
    if (tablet_field == nullptr) return refused("it names no tablet");
    ScreenLink link;
    const std::string tablet_name = lower(tablet_field->value);
    // Both names are lowered, so the value may be in either case. tablet_key stays 0 when no name
    // matches, which the next test takes as unknown.
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        if (lower(info.name) == tablet_name) link.tablet_key = info.key;
    }
    if (link.tablet_key == 0) {
        const std::string name = shown(tablet_field->value);
        return refused(name.empty() ? "it names no tablet" : "there is no tablet " + name);
    }
    const std::string tablet_shown = tablet::tablet_of_key(link.tablet_key)->name;
    // The square is read before the list wherever the two stand in the link, because list_refusal
    // looks at square_row.
    if (const Field* square = field_of(fields, kSquareKey)) {
        const std::string why = square_refusal(square->value, tablet_shown, link);
        if (!why.empty()) return refused(why);
    }
    if (const Field* list = field_of(fields, kListKey)) {
        const std::string why = list_refusal(list->value, link);
        if (!why.empty()) return refused(why);
    }
    // Only a spirit square can be chosen; a click on any other selects nothing.
    if (link.square_row != 0 &&
        !tablet::is_spirit_square(link.square_column - 1, link.square_row - 1)) {
        // Names what the visitor asked for: the list's own name when it is read around the square,
        // otherwise the spirit name, as for a square with no list or with a Senior's list.
        const std::string name = link.list && tablet::read_around_square(*link.list)
                                     ? tablet::list_name(*link.list)
                                     : tablet::list_name({tablet::SpelledName::spirit});
        return refused("square " + std::to_string(link.square_row) + "," +
                       std::to_string(link.square_column) + " of " + tablet_shown +
                       " is not a spirit square, so it has no " + name);
    }
    return {std::move(link), {}};
}

LinkReading read_named(std::string_view fragment) {
    std::vector<Field> fields;
    // A successful split also carries no link, so success is told by the empty refusal.
    if (LinkReading split = split_fields(fragment, fields); !split.refusal.empty()) return split;
    for (const Field& f : fields) {
        const LinkKey* key = link_key(f.key);
        // A word form has to stand alone, so any second field is refused, even one with an unknown
        // key.
        if (key != nullptr && key->form != ScreenLink::Form::tablet) {
            if (fields.size() > 1) return refused("it names more than one screen");
            return read_word_screen(*key, f.value);
        }
    }
    // Tested before the search for unknown keys, so a tablet link with a stray field gets the
    // tablet form's own refusal.
    if (field_of(fields, kTabletKey) != nullptr) return read_tablet_screen(fields);
    for (const Field& f : fields) {
        if (link_key(f.key) == nullptr) {
            const std::string name = shown(f.key);
            return refused(name.empty() ? "it names no screen of veldran"
                                        : "it names no screen of veldran called " + name);
        }
    }
    // Reached when the fields are a square, a list or both without a tablet; read_tablet_screen
    // then refuses with "it names no tablet".
    return read_tablet_screen(fields);
}

// The comma is kept as it is besides the usual unreserved characters of a URL. '&', '=', '%' and
// '#' are not, so a word holding them comes back whole through read_link and split_fields.
bool unreserved(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
           c == '~' || c == ',';
}

std::string percent_encoded(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        if (unreserved(c)) {
            out += c;
        } else {
            // As an unsigned byte, both halves index kHex within 0 to 15; a blank, 0x20, becomes
            // "%20".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace

bool number_form(std::string_view value) {
    // Skips one leading sign. An empty value and a sign by itself both leave `at` at the size and
    // are refused.
    std::size_t at = value.empty() || (value[0] != '-' && value[0] != '+') ? 0 : 1;
    if (at == value.size()) return false;
    for (; at < value.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(value[at]))) return false;
    }
    return true;
}

std::string counted(std::size_t count) {
    std::string digits = std::to_string(count);
    // Works from the right, so a comma put in never shifts the places still to come: 1234567
    // becomes "1234,567" with `at` 7, then "1,234,567" with `at` 4, and stops at 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string refusal_sentence(std::string_view reason) {
    // Adds the full stop, so a reason is passed without one.
    return "The link was not followed: " + std::string(reason) + ".";
}

LinkReading read_link(std::string_view text) {
    const std::size_t hash = text.find('#');
    const std::string_view fragment = hash == std::string_view::npos ? text : text.substr(hash + 1);
    // The length is checked before any parsing, and on the fragment alone: the address before the
    // '#' does not count.
    if (fragment.size() > kLinkMaxCharacters) {
        return refused("it is longer than " + counted(kLinkMaxCharacters) + " characters");
    }
    if (fragment.empty()) return refused("it names no screen");
    // No key in kLinkKeys begins with 'v' and a digit, so the two kinds of link cannot be
    // confused. The 'v' must be small; "V1." is read as a named link.
    if (fragment.size() >= 2 && fragment[0] == 'v' &&
        std::isdigit(static_cast<unsigned char>(fragment[1]))) {
        return read_recorded(fragment);
    }
    return read_named(fragment);
}

// Expects a link whose parts are valid, as read_link returns them: for the tablet form the result
// of tablet_of_key is used without a test, so tablet_key must be one of the tablets' keys.
std::string named_fragment(const ScreenLink& link) {
    switch (link.form) {
        case ScreenLink::Form::analyze:
        case ScreenLink::Form::text:
        case ScreenLink::Form::number:
            return std::string(screen_key(link.form)) + "=" + percent_encoded(link.word);
        case ScreenLink::Form::recorded:
            return platform::encode_journey(link.journey);
        case ScreenLink::Form::tablet:
            break;
    }
    std::string out =
        std::string(kTabletKey) + "=" + lower(tablet::tablet_of_key(link.tablet_key)->name);
    if (link.square_row != 0) {
        out += "&" + std::string(kSquareKey) + "=" + std::to_string(link.square_row) + "," +
               std::to_string(link.square_column);
    }
    if (link.list) out += "&" + std::string(kListKey) + "=" + tablet::list_token(*link.list);
    return out;
}

}  // namespace shell

// SPDX-License-Identifier: MIT
// A link to one of veldran's screens: the fragment of a URL (the text after '#') that names a
// screen, or that carries the journey which led to it. The named forms:
//   tablet=water                       the tablet WATER (air, water, fire, earth)
//   tablet=water&square=3,4            with the panel of its spirit square of row 3, column 4,
//                                      counted from 1 as the atlas counts them
//   tablet=water&square=3,4&list=kerub and the spelling list of a starred name: senior1 ...
//                                      senior6 (no square needed), kerub, intelligence, control,
//                                      spirit
//   analyze=HCOMA                      a word's value in the "Analyze word" window
//   text=zacar, number=121             a search of the dictionary window
// The recorded form is "v1." and the journey's code (platform/host/shared/journey_code.h).
// The fields may come in any order, their keys in either case; keys and values may be
// percent-encoded. Read by the three hosts' mains; written for the page's "Link to
// this screen".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/shared/journey.h"
#include "tablet/panel_table.h"

namespace shell {

// The longest fragment a link may have, and the longest link the page offers.
constexpr std::size_t kLinkMaxCharacters = 4096;

// A spelling list, as the panel's table names it (tablet/panel_table.h).
using SpellingList = tablet::SpellingList;

struct ScreenLink {
    enum class Form : std::uint8_t { tablet, analyze, text, number, recorded };
    Form form = Form::tablet;
    int tablet_key = 0;  // tablet: 1 AIR, 2 WATER, 3 FIRE, 4 EARTH
    int square_row = 0;  // tablet: the square, counted from 1; 0 when none is named
    int square_column = 0;
    std::optional<SpellingList> list;  // tablet: the spelling list shown, when one is named
    std::string word;                  // analyze, text, number: the characters typed
    platform::Journey journey;         // recorded
};

struct LinkReading {
    std::optional<ScreenLink> link;
    std::string refusal;  // when there is no link: why, as a sentence for the page's status line
};

// Reads `text`: a whole URL, or only its fragment with or without its '#'. The fragment is read
// as data only; the refusal quotes nothing of it but a short name of letters and digits.
LinkReading read_link(std::string_view text);

// A count as the sentences write it, its thousands set off by commas: "4,096".
std::string counted(std::size_t count);

// The sentence that says a link was not followed, because of `reason` ("there is no tablet").
std::string refusal_sentence(std::string_view reason);

// The fragment of a named link, without '#': read_link gives the link back.
std::string named_fragment(const ScreenLink& link);

// The keys of the named forms, one row each: the key, the screen it belongs to, whether it names
// that screen (the square and the list only come with a tablet), and, for a key whose value must
// have a shape of its own, the test of it and the reason a value without it is refused. Reading
// and writing a link take their keys from here, and the README's and the manual's lists of the
// forms are checked against it.
struct LinkKey {
    std::string_view key;
    ScreenLink::Form form;
    bool names_screen;
    bool (*value_taken)(std::string_view value) = nullptr;
    std::string_view refusal = {};
};

// Whether `value` is a number as the dictionary's number search reads it: an optional sign, then
// decimal digits.
bool number_form(std::string_view value);

constexpr LinkKey kLinkKeys[] = {
    {"tablet", ScreenLink::Form::tablet, true},
    {"square", ScreenLink::Form::tablet, false},
    {"list", ScreenLink::Form::tablet, false},
    {"analyze", ScreenLink::Form::analyze, true},
    {"text", ScreenLink::Form::text, true},
    {"number", ScreenLink::Form::number, true, number_form, "its number is not a number"},
};

}  // namespace shell

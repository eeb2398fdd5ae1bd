// SPDX-License-Identifier: MIT
// The information panel as one table: each row's label, the buffer of the name it shows, the
// cells of its field, its alternatives marker, what a click on it does and, for a name with
// spellings, its list with the list window's look and the token a link names it by. The
// panel's drawing and clicks, the list window, the screen's places, the links and the layout
// description take every label, column, width and list of the panel from here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "buffers/shared_buffers.h"
#include "platform/text_cell.h"
#include "tablet/name_squares.h"
#include "tablet/tablet_names.h"

namespace tablet {

// The panel's labels stand from this column, one a row from row 6.
constexpr int kPanelLabelColumn = 40;
constexpr int kFirstPanelLabelRow = 6;

// How a row's alternatives marker is written.
enum class MarkerStyle : std::uint8_t {
    none,           // the row has no marker
    only_when_set,  // "*" when the name has alternatives, nothing written otherwise
    blank_plain,    // "*", or a blank in the panel's colour
    blank_coloured  // "*", or a blank in the marker's colour
};

// A name with several spellings: which list, how its list window looks, and how links name it.
struct PanelList {
    bool offered = false;  // false for a row without spellings
    SpelledName name = SpelledName::spirit;
    std::string_view token;  // a link's list=TOKEN; a Senior's is followed by its number, 1-6
    std::string_view title;  // of the list window
    std::uint16_t title_attr = 0;
    int window_right_column = 0;
    std::string_view link_name;  // how a link's message names the list ("control force")
};

struct PanelRow {
    std::string_view key;  // its name in the layout description and the screen's places
    // As drawn. The Seniors' row stands for six rows, each labelled "Senior N (PLANET): "; its
    // field starts after the longest of the six.
    std::string_view label;
    int rows = 1;
    char* const* name = nullptr;  // the buffer it shows; null for the Number of Spirit
    int width = 0;                // the cells of the longest name the field shows
    // The blanks a change of sub-quadrant writes into the name (its field and marker with them),
    // so that shorter names leave nothing of the old ones; 0 for a name it leaves alone.
    int blank_cells = 0;
    MarkerStyle marker = MarkerStyle::none;
    std::uint16_t marker_attr = 0;  // the "*"'s colour
    PanelList list = {};
    std::string_view note;  // what a click on the row writes below the panel, when it has no list

    constexpr PanelRow blanked(int cells) const {
        PanelRow r = *this;
        r.blank_cells = cells;
        return r;
    }
    constexpr PanelRow marked(MarkerStyle style, std::uint16_t attr) const {
        PanelRow r = *this;
        r.marker = style;
        r.marker_attr = attr;
        return r;
    }
    constexpr PanelRow spelled(PanelList spellings) const {
        PanelRow r = *this;
        r.list = spellings;
        r.list.offered = true;
        return r;
    }
    constexpr PanelRow noted(std::string_view text) const {
        PanelRow r = *this;
        r.note = text;
        return r;
    }
};

// A row showing `name` in a field of `width` cells after `label`.
constexpr PanelRow panel_row(std::string_view key, std::string_view label, char* const* name,
                             int width, int rows = 1) {
    PanelRow r;
    r.key = key;
    r.label = label;
    r.rows = rows;
    r.name = name;
    r.width = width;
    return r;
}

constexpr PanelRow kPanelRows[] = {
    panel_row("tablet", "TABLET SELECTED: ", &buffers::tablet_name, 5),
    panel_row("sub-quadrant", "SUB-QUADRANT: ", &buffers::subquadrant_name, 6),
    panel_row("god", "Name of God: ", &buffers::god_name, 14),
    panel_row("king", "Name of King: ", &buffers::king_name, 8),
    panel_row("senior", "Senior", &buffers::senior_names, 7, buffers::kSeniorCount)
        .marked(MarkerStyle::only_when_set, 9)
        .spelled({true, SpelledName::senior, "senior", "Select a Senior Name", 10, 32, "Senior"}),
    panel_row("kerub", "Kerub: ", &buffers::kerub_name, 4)
        .blanked(9)
        .marked(MarkerStyle::blank_plain, 10)
        .spelled({true, SpelledName::kerub, "kerub", "Select a Kerub Name", 10, 40, "Kerub"}),
    panel_row("archangel", "Archangel: ", &buffers::archangel_name, 5).blanked(8).noted("CASE 17"),
    panel_row("intelligence", "intelligence ", &buffers::intelligence_name, 6)
        .blanked(8)
        .marked(MarkerStyle::blank_coloured, 14)
        .spelled({true, SpelledName::intelligence, "intelligence", "Select an Intelligence", 12, 33,
                  "intelligence"}),
    panel_row("control-force", "control_force ", &buffers::control_force_name, 5)
        .blanked(8)
        .marked(MarkerStyle::blank_coloured, 13)
        .spelled({true, SpelledName::control_force, "control", "Select a Control Force", 12, 33,
                  "control force"}),
    panel_row("ruling-angel", "Ruling Angel: ", &buffers::ruling_angel_name, 5)
        .blanked(8)
        .noted("CASE 20"),
    panel_row("spirit", "Spirit: ", &buffers::spirit_name, 4)
        .blanked(8)
        .marked(MarkerStyle::blank_plain, 12)
        .spelled({true, SpelledName::spirit, "spirit", "Select a Spirit Name", 12, 31, "Spirit"}),
    panel_row("number-of-spirit", "Number of Spirit: ", nullptr, 4),
};

constexpr int kPanelRowCount = static_cast<int>(std::size(kPanelRows));

// The cells of a label as drawn; for the Seniors' row, the longest "Senior N (PLANET): ".
constexpr int label_cells(const PanelRow& row) {
    if (row.rows == 1) return static_cast<int>(row.label.size());
    std::size_t longest = 0;
    for (const char* planet : kSeniorPlanets) {
        longest = std::max(longest, std::string_view(planet).size());
    }
    return static_cast<int>(row.label.size() + std::string_view(" N (").size() + longest +
                            std::string_view("): ").size());
}

// The first screen row of table row `i`.
constexpr int first_row_of(int i) {
    int row = kFirstPanelLabelRow;
    for (int j = 0; j < i; ++j) row += kPanelRows[j].rows;
    return row;
}

constexpr int kLastPanelLabelRow = first_row_of(kPanelRowCount) - 1;
// The row below the labels, where a click on a row without a list leaves its note.
constexpr int kPanelNoteRow = kLastPanelLabelRow + 1;

// The index of the row named `key`; kPanelRowCount when none is.
constexpr int panel_row_index(std::string_view key) {
    for (int i = 0; i < kPanelRowCount; ++i) {
        if (kPanelRows[i].key == key) return i;
    }
    return kPanelRowCount;
}

// The index of the table row that shows screen row `row`; kPanelRowCount for a row it has none.
constexpr int panel_row_at(int row) {
    for (int i = 0; i < kPanelRowCount; ++i) {
        if (row >= first_row_of(i) && row < first_row_of(i) + kPanelRows[i].rows) return i;
    }
    return kPanelRowCount;
}

// The index of the row whose list is `name`.
constexpr int panel_row_of(SpelledName name) {
    for (int i = 0; i < kPanelRowCount; ++i) {
        if (kPanelRows[i].list.offered && kPanelRows[i].list.name == name) return i;
    }
    return kPanelRowCount;
}

// Where one value the panel shows stands: its first row, its column, the cells it fills, and
// the column of the "*" beside it when it has one (0 when not). The Seniors' field is Senior 1's;
// Senior k + 1 stands k rows below it.
struct PanelField {
    std::string_view key;  // its name in the layout description
    int row;
    int column;
    int width;
    int marker_column;
};

constexpr PanelField field_of_row(int i) {
    const PanelRow& r = kPanelRows[i];
    const int column = kPanelLabelColumn + label_cells(r);
    return {r.key, first_row_of(i), column, r.width,
            r.marker == MarkerStyle::none ? 0 : column + r.width + 1};
}

constexpr PanelField panel_field(std::string_view key) {
    return field_of_row(panel_row_index(key));
}

// The buffer of row `i`'s name; `senior` picks the Senior in the Seniors' row.
inline char* name_of_row(int i, int senior = 0) {
    return *kPanelRows[i].name + static_cast<std::size_t>(senior) * buffers::kNameBytes;
}

// One spelling list, as a click on the panel or a link asks for it: the name it spells and, in the
// Seniors' row, which Senior (0-5).
struct SpellingList {
    SpelledName name = SpelledName::spirit;
    int senior = 0;

    constexpr bool operator==(const SpellingList&) const = default;
};

// Whether the list's name is read around the selected square (every list but the Seniors').
constexpr bool read_around_square(SpellingList list) { return list.name != SpelledName::senior; }

// The screen row whose click asks for `list`.
constexpr int list_panel_row(SpellingList list) {
    return first_row_of(panel_row_of(list.name)) + list.senior;
}

// The list a click on screen row `row` asks for; nothing for a row without one.
constexpr std::optional<SpellingList> list_at(int row) {
    const int i = panel_row_at(row);
    if (i == kPanelRowCount || !kPanelRows[i].list.offered) return std::nullopt;
    return SpellingList{kPanelRows[i].list.name, row - first_row_of(i)};
}

// The token a link names `list` by: its row's, a Senior's followed by the Senior's number
// ("kerub", "senior3").
std::string list_token(SpellingList list);

// The list `token` (in lower case) names; nothing when it names none.
std::optional<SpellingList> list_of_token(std::string_view token);

// How a link's sentences name the list: its row's name, a Senior's with its number and planet
// ("control force", "Senior 3 (Luna)").
std::string list_name(SpellingList list);

// Each row's name fits its buffer with a terminator, its blanks cover its field and its marker,
// its field and marker stand on the screen, a row with spellings has the marker that says so, and
// no two lists share a name or a token.
constexpr bool panel_table_fits() {
    for (int i = 0; i < kPanelRowCount; ++i) {
        const PanelRow& r = kPanelRows[i];
        const PanelField f = field_of_row(i);
        if (r.width + 1 > static_cast<int>(buffers::kNameBytes)) return false;
        if (r.blank_cells != 0 &&
            (r.blank_cells + 1 > static_cast<int>(buffers::kNameBytes) || r.blank_cells < r.width ||
             (f.marker_column != 0 && f.column + r.blank_cells <= f.marker_column))) {
            return false;
        }
        if (f.column + r.width - 1 > platform::kTextColumns ||
            (f.marker_column != 0 && f.marker_column > platform::kTextColumns)) {
            return false;
        }
        if (r.list.offered != (r.marker != MarkerStyle::none)) return false;
        for (int j = 0; j < i; ++j) {
            const PanelList& other = kPanelRows[j].list;
            if (r.list.offered && other.offered &&
                (other.name == r.list.name || other.token == r.list.token)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(panel_table_fits());

}  // namespace tablet

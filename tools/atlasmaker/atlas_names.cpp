// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/atlas_names.h"

#include <cstring>
#include <string_view>

#include "gematria/letter_value.h"
#include "tablet/spellings.h"
#include "tools/atlasmaker/html_text.h"

namespace atlasmaker {

namespace {

using tablet::NameRole;

// Adds the letter table's value for each character; an empty string gives 0.
int value_of(std::string_view letters) {
    int sum = 0;
    for (char c : letters) sum += gematria::letter_value(c);
    return sum;
}

// The index counts from 0 but is shown from 1, so index 0 reads "Senior 1". The same index picks
// the planet, so a senior's index has to lie inside kSeniorPlanets.
std::string label_of(const tablet::ListedName& name) {
    switch (name.role) {
        case NameRole::tablet_spirit:
            return "Tablet spirit name";
        case NameRole::god:
            return "Name of God (" + std::to_string(name.count) + " letters)";
        case NameRole::king:
            return "King";
        case NameRole::senior:
            return "Senior " + std::to_string(name.index + 1) + " (" +
                   tablet::kSeniorPlanets[name.index] + ")";
        case NameRole::intelligence:
            return "intelligence";
        case NameRole::control_force:
            return "control force";
        case NameRole::kerub:
            return "Kerub";
        case NameRole::archangel:
            return "Archangel";
        case NameRole::spirit:
            return "Spirit";
        case NameRole::ruling_angel:
            return "Ruling Angel";
    }
    return "";
}

// The square's numbers as the anchor writes them: "R-C", from 1.
std::string square_anchor(const tablet::Square& square) {
    return std::to_string(square.row + 1) + "-" + std::to_string(square.column + 1);
}

// Builds the id from left to right: tablet, then the sub-quadrant if there is one, then the role.
// A role that can occur more than once under that prefix needs a suffix to keep ids distinct: a
// number for the parts of the Name of God and the seniors, the first square for the Kerubs,
// Spirits and their angels.
std::string anchor_of(const tablet::TabletInfo& info, const tablet::ListedName& name) {
    std::string id = lower_case(info.name) + "-";
    if (name.quadrant != tablet::SubQuadrant::none) {
        id += lower_case(tablet::element_name(name.quadrant)) + "-";
    }
    switch (name.role) {
        // The one role whose id does not use role_name(), which would give "tablet-spirit".
        case NameRole::tablet_spirit:
            return id + "spirit-name";
        case NameRole::god:
        case NameRole::senior:
            return id + role_name(name.role) + "-" + std::to_string(name.index + 1);
        case NameRole::kerub:
        case NameRole::archangel:
        case NameRole::spirit:
        case NameRole::ruling_angel:
            // Reads the first square, so a name with one of these four roles must have at least
            // one.
            return id + role_name(name.role) + "-" + square_anchor(name.squares[0]);
        default:
            return id + role_name(name.role);
    }
}

}  // namespace

// These strings become part of the row anchors through anchor_of(), so changing one breaks links
// to the old id. They are literals, so the returned pointer stays valid.
const char* role_name(NameRole role) {
    switch (role) {
        case NameRole::tablet_spirit:
            return "tablet-spirit";
        case NameRole::god:
            return "god";
        case NameRole::king:
            return "king";
        case NameRole::senior:
            return "senior";
        case NameRole::intelligence:
            return "intelligence";
        case NameRole::control_force:
            return "control-force";
        case NameRole::kerub:
            return "kerub";
        case NameRole::archangel:
            return "archangel";
        case NameRole::spirit:
            return "spirit";
        case NameRole::ruling_angel:
            return "ruling-angel";
    }
    return "";
}

std::string square_text(const tablet::Square& square) {
    return "(" + std::to_string(square.row + 1) + ", " + std::to_string(square.column + 1) + ")";
}

// Works like an odometer with one wheel per square. Squares holding "ab", "c" and "de" give a
// total of 2 * 1 * 2 = 4 and the readings "acd", "bcd", "ace", "bce". The total is worked out
// beforehand, so it counts readings that the limit cuts off. With no squares the total is 1 and
// the single reading is empty.
std::vector<std::string> square_readings(const buffers::TabletGrid& grid,
                                         const tablet::Square* squares, int count, std::size_t most,
                                         long& total) {
    total = 1;
    std::vector<std::size_t> sizes(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        sizes[k] = std::strlen(grid.at(squares[k].column, squares[k].row).text);
        // Size 1 also keeps the total from becoming 0 and lets this wheel wrap on its first step;
        // a wheel counting up from 0 would not meet a size of 0.
        if (sizes[k] == 0) sizes[k] = 1;  // an empty square reads as its terminator
        total *= static_cast<long>(sizes[k]);
    }
    std::vector<std::string> readings;
    std::vector<std::size_t> wheel(static_cast<std::size_t>(count), 0);
    while (readings.size() < most) {
        std::string reading;
        for (int k = 0; k < count; ++k) {
            const char* text = grid.at(squares[k].column, squares[k].row).text;
            if (text[0] != '\0') reading += text[wheel[k]];
        }
        readings.push_back(std::move(reading));
        // Advances the first wheel; each wheel that reaches its size returns to 0 and carries into
        // the next. When the carry passes the last wheel, every reading has been made.
        int k = 0;
        while (k < count && ++wheel[k] == sizes[k]) wheel[k++] = 0;
        if (k == count) break;
    }
    return readings;
}

// The result keeps a pointer to `info`, which must outlive it. Names are built in list order
// because an angel takes its search forms from the entry added just before it.
TabletNames tablet_names(const tablet::TabletInfo& info, const buffers::TabletGrid& grid) {
    TabletNames names;
    names.tablet = &info;
    for (int i = 0; i < tablet::kTabletNameCount; ++i) {
        AtlasName name;
        name.listed = tablet::listed_name(i);
        name.id = anchor_of(info, name.listed);
        name.label = label_of(name.listed);
        char letters[tablet::kMaxListedLetters + 1];
        tablet::read_listed_letters(info, grid, name.listed, letters);
        name.letters = letters;
        name.value = value_of(name.letters);
        name.prefix = tablet::angel_prefix(info, name.listed);
        tablet::NameSquares squares;
        // Names for which this returns false keep the defaults: no mark, no spellings and a count
        // of 0.
        if (tablet::spelled_squares(name.listed, squares)) {
            name.marked = tablet::has_alternatives(grid, squares);
            buffers::AlternativesTable table{};
            const int count = tablet::enumerate_spellings(grid, squares, table);
            for (int k = 0; k < count; ++k) name.spellings.emplace_back(table.entries[k]);
            // Replaces the default 0 so that the product can build up: squares with 2, 1 and 3
            // letters give 6, however many spellings the table returned.
            name.all_spellings = 1;
            for (int k = 0; k < squares.count; ++k) {
                const tablet::Square& square = squares.squares[k];
                name.all_spellings *=
                    static_cast<long>(std::strlen(grid.at(square.column, square.row).text));
            }
        }
        // Asks for one reading more than the 47 to be kept, because the first is the principal one
        // and is dropped below. The loop in square_readings() adds at least one reading when its
        // limit is above 0, so there is always a first element to erase. `all_readings` still
        // counts the principal one.
        if (name.listed.role == NameRole::god || name.listed.role == NameRole::king) {
            name.other_readings = square_readings(grid, name.listed.squares, name.listed.count,
                                                  kMostOtherReadings + 1, name.all_readings);
            name.other_readings.erase(name.other_readings.begin());
        }
        if (name.prefix != '\0' && !names.names.empty()) {
            // An angel follows the Kerub or Spirit it carries in the list.
            const AtlasName& carried = names.names.back();
            // With prefix 'x', letters "abc" and spellings "abc" and "abd", only "xabd" is added;
            // the principal spelling is passed over.
            for (const std::string& spelling : carried.spellings) {
                if (spelling != carried.letters)
                    name.search_forms.push_back(name.prefix + spelling);
            }
        }
        // Starts at 1 because entry 0 holds the principal letters; with no spellings the loop does
        // not run.
        for (std::size_t k = 1; k < name.spellings.size(); ++k) {
            name.search_forms.push_back(name.spellings[k]);
        }
        for (const std::string& reading : name.other_readings) name.search_forms.push_back(reading);
        names.names.push_back(std::move(name));
    }
    return names;
}

}  // namespace atlasmaker

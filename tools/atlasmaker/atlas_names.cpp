// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/atlas_names.h"

#include <cstring>
#include <string_view>

#include "gematria/letter_value.h"
#include "tablet/name_squares.h"
#include "tablet/spellings.h"

namespace atlasmaker {

// Collects every name one tablet gives, with its letters, value and squares, into a TabletNames.
// tablet_names() fills the tablet-wide names itself and calls subquadrant_names() for each of the
// four sub-quadrants. Names with alternative spellings are built by spelled_name() from their
// squares in the grid. Archangels and Ruling Angels are made by angel() from a finished Kerub or
// Spirit, so the carried name has to be filled in first.
const char* const kSeniorPlanets[buffers::kSeniorCount] = {"Mars",  "Jupiter", "Luna",
                                                           "Venus", "Mercury", "Saturn"};

namespace {

using tablet::SpelledName;

// Adds up the letter values one by one; an empty name gives 0.
int value_of(std::string_view letters) {
    int sum = 0;
    for (char c : letters) sum += gematria::letter_value(c);
    return sum;
}

std::vector<tablet::Square> squares_vector(const tablet::NameSquares& squares) {
    // Only the first count entries of the array belong to the name, so the copy stops there.
    return {squares.squares, squares.squares + squares.count};
}

// A name with a spellings list: its principal letters, the panel's marker and the engine's
// spellings.
AtlasName spelled_name(const buffers::TabletGrid& grid, NameKind kind, std::string label,
                       const tablet::NameSquares& squares) {
    AtlasName name;
    name.kind = kind;
    name.label = std::move(label);
    // One char more than the longest name, for the zero that ends the string when it is copied
    // into name.letters.
    char letters[tablet::kMaxNameLetters + 1];
    tablet::read_principal_letters(grid, squares, letters);
    name.letters = letters;
    name.value = value_of(name.letters);
    name.squares = squares_vector(squares);
    name.marked = tablet::has_alternatives(grid, squares);
    buffers::AlternativesTable table{};
    const int count = tablet::enumerate_spellings(grid, squares, table);
    for (int i = 0; i < count; ++i) name.spellings.emplace_back(table.entries[i]);
    // Each letter in a square's text is one possible reading, so squares with 2, 1 and 3 letters
    // give 2 * 1 * 3 = 6 spellings. The product starts at 1 because 0 would stay 0, and a square
    // with no text makes the whole product 0.
    name.all_spellings = 1;
    for (const tablet::Square& square : name.squares) {
        name.all_spellings *=
            static_cast<long>(std::strlen(grid.at(square.column, square.row).text));
    }
    return name;
}

// An Archangel or a Ruling Angel: one letter of the tablet spirit name before the Kerub or the
// Spirit it carries.
AtlasName angel(NameKind kind, const char* label, char prefix, const AtlasName& carried) {
    AtlasName name;
    name.kind = kind;
    name.label = label;
    name.prefix = prefix;
    // The prefix counts towards the value but has no square, so an angel has one letter more than
    // the name it carries adds in squares. The marker and the spellings stay at their defaults,
    // even when the carried name has variants.
    name.letters = std::string(1, prefix) + carried.letters;
    name.value = value_of(name.letters);
    name.squares = carried.squares;
    return name;
}

SubQuadrantNames subquadrant_names(const buffers::TabletGrid& grid, const char* spirit_name,
                                   buffers::SubQuadrant quadrant) {
    SubQuadrantNames names;
    names.quadrant = quadrant;
    const tablet::SubQuadrantLines& lines = tablet::lines_of(quadrant);
    // Every square name is read around a spirit square; the first spirit row's give the
    // intelligence, the control force and the Kerub of each starting column.
    const int first_spirit_row = lines.cross_bar_row + 1;
    // The intelligence and the control force come out the same from whichever spirit column they
    // are looked up, so the first one serves.
    const int any_column = lines.spirit_columns[0];
    names.intelligence =
        spelled_name(grid, NameKind::intelligence, "intelligence",
                     tablet::squares_of(SpelledName::intelligence, any_column, first_spirit_row));
    names.control_force =
        spelled_name(grid, NameKind::control_force, "control force",
                     tablet::squares_of(SpelledName::control_force, any_column, first_spirit_row));
    const char archangel_prefix = spirit_name[0];
    // The Archangels of all sub-quadrants take the first letter of the spirit name, while the
    // Ruling Angels' letter depends on the sub-quadrant, chosen by the first letter of its element
    // name.
    const char ruling_prefix = spirit_name[tablet::ruling_angel_letter_index(lines.name[0])];
    for (int i = 0; i < 4; ++i) {
        const int column = lines.spirit_columns[i];
        names.kerubs[i] =
            spelled_name(grid, NameKind::kerub, "Kerub",
                         tablet::squares_of(SpelledName::kerub, column, first_spirit_row));
        names.archangels[i] =
            angel(NameKind::archangel, "Archangel", archangel_prefix, names.kerubs[i]);
    }
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 4; ++i) {
            // Spirits are stored row by row, four to a row: row 2, column 3 goes to entry 2 * 4 +
            // 3 = 11. The Ruling Angel has the same index as its Spirit.
            const int k = r * 4 + i;
            names.spirits[k] =
                spelled_name(grid, NameKind::spirit, "Spirit",
                             tablet::squares_of(SpelledName::spirit, lines.spirit_columns[i],
                                                first_spirit_row + r));
            names.ruling_angels[k] =
                angel(NameKind::ruling_angel, "Ruling Angel", ruling_prefix, names.spirits[k]);
        }
    }
    return names;
}

}  // namespace

std::string element_name(buffers::SubQuadrant quadrant) {
    std::string name = tablet::lines_of(quadrant).name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

TabletNames tablet_names(const tablet::TabletInfo& info, const buffers::TabletGrid& grid) {
    TabletNames names;
    // Keeps a pointer, not a copy, so the TabletInfo must outlive the returned names.
    names.tablet = &info;
    names.spirit_name.kind = NameKind::tablet_spirit;
    names.spirit_name.label = "Tablet spirit name";
    names.spirit_name.letters = info.spirit_name;
    names.spirit_name.value = value_of(info.spirit_name);

    // The Name of God reads the cross row from left to right, its three parts divided by blanks:
    // letter k of the name stands in column k of that row.
    char god[tablet::kGodNameBytes];
    tablet::read_god_name(grid, god);
    const std::string_view god_name(god);
    std::size_t start = 0;
    int first_column = 0;
    for (AtlasName& part : names.gods) {
        // No blank follows the last part, so find() returns npos and min() turns it into the end
        // of the name. With parts of 3, 4 and 5 letters the blanks are at 3 and 8 and the parts
        // start at 0, 4 and 9.
        const std::size_t blank = std::min(god_name.find(' ', start), god_name.size());
        part.kind = NameKind::god;
        part.letters = std::string(god_name.substr(start, blank - start));
        part.label = "Name of God (" + std::to_string(part.letters.size()) + " letters)";
        part.value = value_of(part.letters);
        for (std::size_t k = 0; k < part.letters.size(); ++k) {
            part.squares.push_back({static_cast<std::int8_t>(first_column + k), tablet::kCrossRow});
        }
        // Columns advance by letters only, as the blanks have no square: the parts start at
        // columns 0, 3 and 7, although their text starts at 0, 4 and 9.
        first_column += static_cast<int>(part.letters.size());
        start = blank + 1;
    }

    char king[tablet::kKingLetters + 1];
    tablet::read_king_name(grid, king);
    names.king.kind = NameKind::king;
    names.king.label = "King";
    names.king.letters = king;
    names.king.value = value_of(king);
    names.king.squares.assign(std::begin(tablet::kKingSquares), std::end(tablet::kKingSquares));

    for (int k = 0; k < buffers::kSeniorCount; ++k) {
        // The label counts from 1 and the tables from 0, so k = 0 gives "Senior 1 (Mars)".
        names.seniors[k] =
            spelled_name(grid, NameKind::senior,
                         "Senior " + std::to_string(k + 1) + " (" + kSeniorPlanets[k] + ")",
                         tablet::squares_of(SpelledName::senior, 0, 0, k));
    }
    // The angels' first letters come from the tablet spirit name the panel picks by the tablet's
    // name.
    const char* spirit = tablet::tablet_spirit_name(info.name[0]);
    for (int q = 0; q < 4; ++q) {
        // The result follows the order of kSubQuadrants, so a change there also changes which
        // sub-quadrant each index of quadrants means.
        names.quadrants[q] = subquadrant_names(grid, spirit, kSubQuadrants[q]);
    }
    return names;
}

}  // namespace atlasmaker

#include "tablet/name_derivation.h"

#include <cstdio>
#include <initializer_list>

#include "buffers/shared_buffers.h"
#include "tablet/geometry.h"
#include "tablet/name_squares.h"

namespace tablet {

namespace {

using buffers::AlternativesState;
using buffers::kNameBytes;

char principal(int column, int row) { return buffers::tablet_grid->at(column, row).text[0]; }

void derive_god_name() {
    char* out = buffers::god_name;
    for (int column = 0; column < kTabletColumns; ++column) {
        *out++ = principal(column, kCrossRow);
        if (column == 2 || column == 6) *out++ = ' ';
    }
    *out = '\0';
}

void derive_king_name() {
    for (int i = 0; i < kKingLetters; ++i) {
        buffers::king_name[i] = principal(kKingSquares[i].column, kKingSquares[i].row);
    }
    buffers::king_name[kKingLetters] = '\0';
}

}  // namespace

void derive_tablet_names() {
    const buffers::TabletGrid& grid = *buffers::tablet_grid;
    derive_god_name();
    derive_king_name();
    for (int k = 0; k < buffers::kSeniorCount; ++k) {
        const NameSquares squares = squares_of(SpelledName::senior, 0, 0, k);
        read_principal_letters(grid, squares, buffers::senior_name(k));
        buffers::tablet_state->senior_alternatives[k] =
            has_alternatives(grid, squares) ? AlternativesState::pending : AlternativesState::none;
    }
    for (char* name : {buffers::kerub_name, buffers::archangel_name, buffers::ruling_angel_name,
                       buffers::subquadrant_name, buffers::spirit_name, buffers::intelligence_name,
                       buffers::control_force_name}) {
        name[0] = '\0';
    }
}

SquareNamesAlternatives derive_square_names(int column, int row) {
    const buffers::TabletGrid& grid = *buffers::tablet_grid;
    SquareNamesAlternatives alternatives{};
    struct Derived {
        SpelledName name;
        char* field;
        bool& alternatives;
    };
    const Derived names[] = {
        {SpelledName::spirit, buffers::spirit_name, alternatives.spirit},
        {SpelledName::kerub, buffers::kerub_name, alternatives.kerub},
        {SpelledName::intelligence, buffers::intelligence_name, alternatives.intelligence},
        {SpelledName::control_force, buffers::control_force_name, alternatives.control_force},
    };
    for (const Derived& derived : names) {
        const NameSquares squares = squares_of(derived.name, column, row);
        read_principal_letters(grid, squares, derived.field);
        derived.alternatives = has_alternatives(grid, squares);
    }
    return alternatives;
}

void derive_angel_names() {
    buffers::archangel_name[0] = '\0';
    buffers::ruling_angel_name[0] = '\0';
    const char* spirit = tablet_spirit_name(buffers::tablet_name[0]);
    if (spirit == nullptr) return;
    // The Kerub and the Spirit are appended as they stand, blanks included, so after a change of
    // sub-quadrant the angels read their prefix letter followed by blanks.
    std::snprintf(buffers::archangel_name, kNameBytes, "%c%s", spirit[0], buffers::kerub_name);
    const int index = ruling_angel_letter_index(buffers::subquadrant_name[0]);
    if (index < 0) return;
    std::snprintf(buffers::ruling_angel_name, kNameBytes, "%c%s", spirit[index],
                  buffers::spirit_name);
}

}  // namespace tablet

// SPDX-License-Identifier: MIT
// The one list of a tablet's names walked against the engine's own square readers: every name
// reads what the panel's readers read, each spirit square gives one Spirit, and every angel is
// its Kerub or Spirit after the right letter of the tablet spirit name.
#include "tablet/tablet_names.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tablet/tablet_file.h"

namespace {

using tablet::ListedName;
using tablet::NameRole;

// The buffer is one char longer than kMaxListedLetters because the return value is built from it
// as a terminated C string.
std::string letters_of(const tablet::TabletInfo& info, const buffers::TabletGrid& grid,
                       const ListedName& name) {
    char letters[tablet::kMaxListedLetters + 1];
    tablet::read_listed_letters(info, grid, name, letters);
    return letters;
}

// Gives the same kind of text as letters_of, but reached through a plain list of squares, so the
// two readings can be compared for one name.
std::string principal(const buffers::TabletGrid& grid, const tablet::NameSquares& squares) {
    char letters[tablet::kMaxNameLetters + 1];
    tablet::read_principal_letters(grid, squares, letters);
    return letters;
}

using Pairs = std::vector<std::pair<int, int>>;

// Comparing two of these vectors checks the count, the squares and their order together, so a name
// that visits the right squares in the wrong order still fails.
Pairs pairs(const tablet::Square* squares, int count) {
    Pairs out;
    out.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) out.emplace_back(squares[k].column, squares[k].row);
    return out;
}

Pairs pairs(const ListedName& name) { return pairs(name.squares, name.count); }

Pairs pairs(const tablet::NameSquares& squares) { return pairs(squares.squares, squares.count); }

// Each tablet gets one walk of the whole list. A case in the switch checks what a single name can
// show, while gods, counts and spirit_squares gather what can only be judged once the walk is
// over.
TEST(TabletNames, EveryNameReadsWhatTheEnginesReadersRead) {
    std::vector<char> text(4096);
    const auto length = platform::read_text_file(VELDRAN_SPIRIT_TXT, text.data(), text.size());
    // Stops the test before *length is read further down, since a failed read leaves no length to
    // take.
    ASSERT_TRUE(length);
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        SCOPED_TRACE(info.name);
        buffers::TabletGrid grid{};
        // An ASSERT rather than an EXPECT, because every later check reads this grid and would
        // only repeat the same failure.
        ASSERT_EQ(tablet::read_tablet_section({text.data(), *length}, info.key, grid).fault,
                  tablet::SectionFault::none);
        char god[tablet::kGodNameBytes];
        tablet::read_god_name(grid, god);
        // The list holds the Name of God as three names while read_god_name gives one line. The
        // parts are joined here with single spaces in list order, as in "oro" + "ibAh" + "aozpi"
        // giving "oro ibAh aozpi", and compared after the loop.
        std::string gods;
        char king[tablet::kKingLetters + 1];
        tablet::read_king_name(grid, king);
        std::map<NameRole, int> counts;
        std::set<std::pair<int, int>> spirit_squares;
        std::string carried;  // the letters of the Kerub or Spirit an angel follows
        for (int i = 0; i < tablet::kTabletNameCount; ++i) {
            const ListedName name = tablet::listed_name(i);
            const std::string letters = letters_of(info, grid, name);
            SCOPED_TRACE(i);
            ++counts[name.role];
            tablet::NameSquares spelled;
            // Tells whether the name can be given as a list of squares at all. The angels must
            // answer false, as their first letter comes from the tablet spirit name and not from
            // the grid.
            const bool has_list = tablet::spelled_squares(name, spelled);
            switch (name.role) {
                case NameRole::tablet_spirit:
                    // This name is taken from the tablet's info and lies on no square, hence the
                    // count of 0.
                    EXPECT_EQ(letters, info.spirit_name);
                    EXPECT_EQ(name.count, 0);
                    break;
                case NameRole::god:
                    gods += (gods.empty() ? "" : " ") + letters;
                    break;
                case NameRole::king:
                    EXPECT_EQ(letters, king);
                    break;
                case NameRole::senior:
                    // A Senior is picked by its index alone, so the two zeros only fill the place
                    // where a Spirit or Kerub passes its column and row.
                    EXPECT_EQ(pairs(name), pairs(tablet::squares_of(tablet::SpelledName::senior, 0,
                                                                    0, name.index)));
                    break;
                case NameRole::spirit: {
                    // Read around its first square, a spirit square, as a click there reads it.
                    const tablet::Square at = name.squares[0];
                    ASSERT_TRUE(tablet::is_spirit_square(at.column, at.row));
                    EXPECT_EQ(tablet::subquadrant_at(at.column, at.row), name.quadrant);
                    // insert reports false for a square already in the set, so two Spirits
                    // starting from one square fail here. Together with the size of 64 checked
                    // after the loop, this shows that no spirit square is missed or used twice.
                    EXPECT_TRUE(spirit_squares.insert(pairs(&at, 1)[0]).second);
                    EXPECT_EQ(pairs(name), pairs(tablet::squares_of(tablet::SpelledName::spirit,
                                                                    at.column, at.row)));
                    break;
                }
                case NameRole::kerub:
                case NameRole::intelligence:
                case NameRole::control_force: {
                    // The same as read around any spirit square of its sub-quadrant in the
                    // kerub's starting column.
                    const tablet::SubQuadrantLines& lines = tablet::lines_of(name.quadrant);
                    // A Kerub starts in the column of its own first square. The other two roles
                    // carry no such column in their squares, so their index picks one of the
                    // sub-quadrant's spirit columns.
                    const int column = name.role == NameRole::kerub
                                           ? name.squares[0].column
                                           : lines.spirit_columns[name.index];
                    const tablet::SpelledName as =
                        name.role == NameRole::kerub          ? tablet::SpelledName::kerub
                        : name.role == NameRole::intelligence ? tablet::SpelledName::intelligence
                                                              : tablet::SpelledName::control_force;
                    // The four rows under the cross bar hold the spirit squares. These three names
                    // depend on the sub-quadrant and at most the column, so all four rows must
                    // give the same list.
                    for (int row = lines.cross_bar_row + 1; row <= lines.cross_bar_row + 4; ++row) {
                        EXPECT_EQ(pairs(name), pairs(tablet::squares_of(as, column, row)));
                    }
                    break;
                }
                case NameRole::archangel:
                case NameRole::ruling_angel:
                    // An angel is one letter put before the name it follows: "larZ" with the
                    // letter E is "ElarZ". Dropping the first letter must leave the carried name.
                    EXPECT_EQ(letters.substr(1), carried);
                    EXPECT_EQ(letters[0], tablet::angel_prefix(info, name));
                    EXPECT_FALSE(has_list);
                    break;
            }
            if (has_list) {
                EXPECT_EQ(letters, principal(grid, spelled));
            }
            // Set after the switch, so an angel is compared with the last Kerub or Spirit before
            // it. The list must therefore place each angel after its own name, with no other Kerub
            // or Spirit between them.
            if (name.role == NameRole::kerub || name.role == NameRole::spirit) carried = letters;
        }
        EXPECT_EQ(gods, god);
        EXPECT_EQ(spirit_squares.size(), 64u);
        // These add up to 179, and the walk counts one role per index, so kTabletNameCount must be
        // 179 too. Comparing whole maps also fails on a role that is not named here.
        const std::map<NameRole, int> expected = {
            {NameRole::tablet_spirit, 1}, {NameRole::god, 3},          {NameRole::king, 1},
            {NameRole::senior, 6},        {NameRole::intelligence, 4}, {NameRole::control_force, 4},
            {NameRole::kerub, 16},        {NameRole::archangel, 16},   {NameRole::spirit, 64},
            {NameRole::ruling_angel, 64},
        };
        EXPECT_EQ(counts, expected);
    }
}

TEST(TabletNames, AngelsTakeTheirLetterOfTheTabletSpiritNameBySubQuadrant) {
    // EARTH (NANTA): every Archangel begins with N; the Ruling Angels with A in AIR (its second
    // letter), N in WATER (third), T in EARTH (fourth) and A in FIRE (fifth).
    const tablet::TabletInfo& earth = tablet::kTablets[3];
    const std::map<tablet::SubQuadrant, char> ruling = {{tablet::SubQuadrant::air, 'A'},
                                                        {tablet::SubQuadrant::water, 'N'},
                                                        {tablet::SubQuadrant::earth, 'T'},
                                                        {tablet::SubQuadrant::fire, 'A'}};
    for (int i = 0; i < tablet::kTabletNameCount; ++i) {
        const ListedName name = tablet::listed_name(i);
        if (name.role == NameRole::archangel) {
            EXPECT_EQ(tablet::angel_prefix(earth, name), 'N');
        }
        if (name.role == NameRole::ruling_angel) {
            EXPECT_EQ(tablet::angel_prefix(earth, name), ruling.at(name.quadrant));
        }
        // A Spirit is read from its squares alone, and '\0' is the answer for a name without a
        // letter before it.
        if (name.role == NameRole::spirit) {
            EXPECT_EQ(tablet::angel_prefix(earth, name), '\0');
        }
    }
}

}  // namespace

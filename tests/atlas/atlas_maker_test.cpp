// SPDX-License-Identifier: MIT
// The atlas maker's own pieces: the 4:3 stretch of a picture, the dictionary lines found by their
// word and shown as the window shows them, and the names the atlas lists beyond the panel's
// (the angels of every Kerub and Spirit, the parts of the Name of God).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tablet/tablet_file.h"
#include "tools/atlasmaker/atlas_names.h"
#include "tools/atlasmaker/dictionary_lines.h"
#include "tools/atlasmaker/picture_png.h"

namespace {

using atlasmaker::AtlasName;
using atlasmaker::DictionaryLines;

TEST(DictionaryLines, FindsALineByItsWordWhateverItsGloss) {
    const DictionaryLines lines(
        "HEADING WITHOUT A TAB\n"
        "PSTA\tSPIRIT, AIR OF FIRE\t.31\n"
        "AADT\tANY OTHER WORDING OF THE GLOSS\t.25\n"
        "PSTA\tA CALL WORD SPELLED THE SAME\t.31\n");
    // A name is looked for in upper case; both lines of its word are found, in file order.
    const auto& psta = lines.lines_of("psTa");
    ASSERT_EQ(psta.size(), 2u);
    EXPECT_EQ(psta[0], "PSTA          SPIRIT, AIR OF FIRE     31");
    EXPECT_EQ(lines.lines_of("aAdt").size(), 1u);
    EXPECT_TRUE(lines.lines_of("PST").empty());
    EXPECT_TRUE(lines.lines_of("HEADING WITHOUT A TAB").empty());
}

TEST(DictionaryLines, ShowsTheTextAsTheWindowDoesFromItsThirdColumn) {
    // The window starts a found line at column 3: TAB runs go to columns 17 and 41, a third TAB
    // run adds nothing, every "." is hidden, and a long text pushes the number on.
    const DictionaryLines lines(
        "A\tB\t\tC\t.5\n"
        "LONG\tA GLOSS THAT RUNS PAST THE SECOND STOP\t.7\n");
    EXPECT_EQ(lines.lines_of("A")[0], "A             B                       C5");
    EXPECT_EQ(lines.lines_of("LONG")[0], "LONG          A GLOSS THAT RUNS PAST THE SECOND STOP7");
}

class AtlasNames : public ::testing::Test {
protected:
    static atlasmaker::TabletNames names_of(int key) {
        std::vector<char> text(4096);
        const auto length = platform::read_text_file(VELDRAN_SPIRIT_TXT, text.data(), text.size());
        EXPECT_TRUE(length.has_value());
        buffers::TabletGrid grid{};
        const std::string_view tablet_text(text.data(), length.value_or(0));
        EXPECT_EQ(tablet::read_tablet_section(tablet_text, key, grid).fault,
                  tablet::SectionFault::none);
        return atlasmaker::tablet_names(*tablet::tablet_of_key(key), grid);
    }
};

TEST_F(AtlasNames, AngelsCarryTheirKerubOrSpiritAfterALetterOfTheTabletSpiritName) {
    // EARTH (NANTA): the Archangels begin with N; the Ruling Angels with A in AIR, N in WATER,
    // A in FIRE and T in EARTH.
    const atlasmaker::TabletNames earth = names_of(4);
    const char ruling[] = {'A', 'N', 'A', 'T'};
    for (int q = 0; q < 4; ++q) {
        const atlasmaker::SubQuadrantNames& quadrant = earth.quadrants[q];
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(quadrant.archangels[i].letters, "N" + quadrant.kerubs[i].letters);
            EXPECT_EQ(quadrant.archangels[i].prefix, 'N');
        }
        for (int k = 0; k < 16; ++k) {
            const AtlasName& angel = quadrant.ruling_angels[k];
            EXPECT_EQ(angel.letters, ruling[q] + quadrant.spirits[k].letters);
            EXPECT_EQ(angel.squares.size(), 4u);
            EXPECT_EQ(angel.squares[0].column, quadrant.spirits[k].squares[0].column);
            EXPECT_TRUE(angel.spellings.empty());
        }
    }
}

TEST_F(AtlasNames, TheNameOfGodsPartsReadTheCrossRowInTurn) {
    for (int key = 1; key <= 4; ++key) {
        const atlasmaker::TabletNames names = names_of(key);
        int column = 0;
        for (const AtlasName& part : names.gods) {
            ASSERT_EQ(part.squares.size(), part.letters.size());
            for (const tablet::Square& square : part.squares) {
                EXPECT_EQ(square.column, column++);
                EXPECT_EQ(square.row, 6);
            }
        }
        EXPECT_EQ(column, 12);
        EXPECT_EQ(names.gods[0].letters.size() + names.gods[1].letters.size() +
                      names.gods[2].letters.size(),
                  12u);
    }
}

TEST_F(AtlasNames, SpellingsStartWithThePrincipalLettersAndMarkedNamesHaveMore) {
    for (int key = 1; key <= 4; ++key) {
        const atlasmaker::TabletNames names = names_of(key);
        std::vector<const AtlasName*> spelled;
        for (const AtlasName& senior : names.seniors) spelled.push_back(&senior);
        for (const auto& quadrant : names.quadrants) {
            spelled.push_back(&quadrant.intelligence);
            spelled.push_back(&quadrant.control_force);
            for (const AtlasName& kerub : quadrant.kerubs) spelled.push_back(&kerub);
            for (const AtlasName& spirit : quadrant.spirits) spelled.push_back(&spirit);
        }
        for (const AtlasName* name : spelled) {
            ASSERT_FALSE(name->spellings.empty()) << name->label;
            EXPECT_EQ(name->spellings[0], name->letters);
            EXPECT_EQ(name->marked, name->spellings.size() > 1) << name->letters;
            // The engine keeps the first 48 of a longer list.
            EXPECT_EQ(static_cast<long>(name->spellings.size()),
                      std::min<long>(name->all_spellings, buffers::kAlternativesEntries));
        }
    }
}

}  // namespace

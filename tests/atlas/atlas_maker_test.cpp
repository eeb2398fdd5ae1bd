// SPDX-License-Identifier: MIT
// The atlas maker's own pieces: the 4:3 stretch of a picture, the dictionary lines found by their
// word and shown as the window shows them, the anchors of the names' rows and their spellings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tablet/tablet_file.h"
#include "tools/atlasmaker/atlas_names.h"
#include "tools/atlasmaker/dictionary_lines.h"
#include "tools/atlasmaker/picture_png.h"
#include "tools/atlasmaker/program_links.h"
#include "tools/atlasmaker/tablet_page.h"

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

TEST_F(AtlasNames, AnchorsNameTheSquaresAsThePageCountsThem) {
    // Row first, both from 1: the Spirit read around column 1, row 2 (from 0) of FIRE's AIR is
    // at row 3, column 2.
    const atlasmaker::TabletNames fire = names_of(3);
    std::vector<std::string> ids;
    for (const AtlasName& name : fire.names) ids.push_back(name.id);
    for (const char* id :
         {"fire-spirit-name", "fire-god-3", "fire-king", "fire-senior-6", "fire-air-intelligence",
          "fire-air-control-force", "fire-air-kerub-1-2", "fire-air-archangel-1-2",
          "fire-air-spirit-3-2", "fire-air-ruling-angel-3-2", "fire-earth-spirit-13-5"}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an anchor twice";
    EXPECT_EQ(atlasmaker::square_text({1, 2}), "(3, 2)");
    EXPECT_EQ(atlasmaker::square_text({11, 12}), "(13, 12)");
}

TEST_F(AtlasNames, SpellingsStartWithThePrincipalLettersAndMarkedNamesHaveMore) {
    for (int key = 1; key <= 4; ++key) {
        const atlasmaker::TabletNames names = names_of(key);
        for (const AtlasName& name : names.names) {
            tablet::NameSquares squares;
            if (!tablet::spelled_squares(name.listed, squares)) {
                EXPECT_TRUE(name.spellings.empty()) << name.label;
                continue;
            }
            ASSERT_FALSE(name.spellings.empty()) << name.label;
            EXPECT_EQ(name.spellings[0], name.letters);
            EXPECT_EQ(name.marked, name.spellings.size() > 1) << name.letters;
            // The engine keeps the first 48 of a longer list.
            EXPECT_EQ(static_cast<long>(name.spellings.size()),
                      std::min<long>(name.all_spellings, buffers::kAlternativesEntries));
        }
    }
}

TEST_F(AtlasNames, NamesReadByFirstLettersListTheirOtherReadingsAndAngelsTheirCarriedSpellings) {
    // EARTH's King reads (8, 6) h/c and (8, 7) i/h; no square of its row 7 holds variants.
    const atlasmaker::TabletNames earth = names_of(4);
    const auto named = [&](const atlasmaker::TabletNames& names, const std::string& id) {
        return *std::find_if(names.names.begin(), names.names.end(),
                             [&](const AtlasName& n) { return n.id == id; });
    };
    const AtlasName king = named(earth, "earth-king");
    EXPECT_EQ(king.letters, "iCzhihal");
    EXPECT_EQ(king.other_readings, (std::vector<std::string>{"iCzhhhal", "iCzhical", "iCzhhcal"}));
    EXPECT_EQ(king.search_forms, king.other_readings);
    EXPECT_FALSE(king.marked) << "the panel marks no King";
    EXPECT_TRUE(named(earth, "earth-god-1").other_readings.empty());
    // AIR's Kerub xgsd also reads xgzd, and so its Archangel Exgsd is found as Exgzd.
    const atlasmaker::TabletNames air = names_of(1);
    EXPECT_EQ(named(air, "air-fire-kerub-8-8").search_forms, std::vector<std::string>{"xgzd"});
    EXPECT_EQ(named(air, "air-fire-archangel-8-8").search_forms, std::vector<std::string>{"Exgzd"});

    // A square of three letters on each of the eight King squares: 6,561 readings, the first
    // 47 others kept, the first square's letters changing fastest.
    buffers::TabletGrid grid{};
    for (int row = 0; row < tablet::kTabletRows; ++row) {
        for (int column = 0; column < tablet::kTabletColumns; ++column) {
            std::snprintf(grid.at(column, row).text, sizeof grid.at(column, row).text, "abc");
        }
    }
    const AtlasName wide =
        named(atlasmaker::tablet_names(*tablet::tablet_of_key(4), grid), "earth-god-1");
    EXPECT_EQ(wide.all_readings, 27);
    EXPECT_EQ(wide.other_readings.size(), 26u);
    EXPECT_EQ(wide.other_readings.front(), "baa");
    EXPECT_EQ(wide.other_readings.back(), "ccc");
    long total = 0;
    const AtlasName full_king =
        named(atlasmaker::tablet_names(*tablet::tablet_of_key(4), grid), "earth-king");
    EXPECT_EQ(full_king.all_readings, 6561);
    EXPECT_EQ(full_king.other_readings.size(), atlasmaker::kMostOtherReadings);
    EXPECT_EQ(atlasmaker::square_readings(grid, full_king.listed.squares, 2, 100, total),
              (std::vector<std::string>{"aa", "ba", "ca", "ab", "bb", "cb", "ac", "bc", "cc"}));
    EXPECT_EQ(total, 9);
}

TEST_F(AtlasNames, EachNameLinksToAScreenOfTheProgramThatShowsIt) {
    // FIRE, whose AIR sub-quadrant has its kerub row on row 1, its cross bar on row 2 and its
    // first spirit square at row 3, column 1; its Spirit of row 3, column 2 reads from there.
    const atlasmaker::TabletNames fire = names_of(3);
    const struct {
        const char* id;
        const char* fragment;
    } cases[] = {
        {"fire-spirit-name", "tablet=fire"},
        {"fire-god-2", "tablet=fire"},
        {"fire-senior-4", "tablet=fire"},
        {"fire-air-intelligence", "tablet=fire&square=3,1"},
        {"fire-air-control-force", "tablet=fire&square=3,1"},
        {"fire-air-kerub-1-2", "tablet=fire&square=3,2"},
        {"fire-air-archangel-1-2", "tablet=fire&square=3,2"},
        {"fire-air-spirit-3-2", "tablet=fire&square=3,2"},
        {"fire-air-ruling-angel-3-2", "tablet=fire&square=3,2"},
        {"fire-earth-spirit-13-5", "tablet=fire&square=13,5"},
        {"fire-fire-intelligence", "tablet=fire&square=10,8"},
    };
    for (const auto& c : cases) {
        const auto name = std::find_if(fire.names.begin(), fire.names.end(),
                                       [&](const AtlasName& n) { return n.id == c.id; });
        ASSERT_NE(name, fire.names.end()) << c.id;
        EXPECT_EQ(atlasmaker::program_fragment(*fire.tablet, name->listed), c.fragment) << c.id;
    }

    // Only an atlas beside the page links to it: one link a name's row.
    atlasmaker::TabletSheet sheet{fire, {}, {}};
    const atlasmaker::DictionaryLines no_lines("");
    const std::string alone = atlasmaker::tablet_article(sheet, no_lines);
    EXPECT_EQ(alone.find("class=\"program\""), std::string::npos);
    sheet.program_page = "../index.html";
    const std::string beside = atlasmaker::tablet_article(sheet, no_lines);
    std::size_t links = 0;
    for (std::size_t at = 0; (at = beside.find("class=\"program\"", at)) != std::string::npos; ++at)
        ++links;
    EXPECT_EQ(links, fire.names.size());
    EXPECT_NE(beside.find("href=\"../index.html#tablet=fire&amp;square=3,2\""), std::string::npos);
}

}  // namespace

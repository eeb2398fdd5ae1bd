// SPDX-License-Identifier: MIT
// The shipped dictionary as the program reads it: every entry's number is the gematria of its
// word, every entry keeps its columns in the dictionary window, and the names the tablet panel
// shows can be looked up in it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/line_layout.h"
#include "dictionary/number_rule.h"
#include "dictionary/string_scan.h"
#include "gematria/letter_value.h"
#include "platform/text_file.h"
#include "tools/dictmaker/tablet_names.h"

namespace {

std::string shipped_dictionary() {
    std::vector<char> text(40000);
    const auto length =
        platform::read_text_file(VELDRAN_RUN_DIR "/enocdic.txt", text.data(), text.size());
    EXPECT_TRUE(length.has_value());
    return std::string(text.data(), length.value_or(0));
}

bool found(const std::string& text, std::string_view word) {
    std::uint16_t position = 0;
    return dictionary::next_string_match(text.data(), static_cast<std::uint16_t>(text.size()), word,
                                         position)
        .has_value();
}

TEST(ShippedDictionary, EveryEntryNumberIsTheGematriaOfItsWord) {
    const std::string text = shipped_dictionary();
    int entries = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        const std::size_t dot = line.find('.');
        if (dot != std::string_view::npos) {
            const std::string_view word = line.substr(0, line.find('\t'));
            int value = 0;
            for (char c : word) value += gematria::letter_value(c);
            EXPECT_EQ(dictionary::entry_number(text.data(), static_cast<std::uint16_t>(text.size()),
                                               static_cast<std::uint16_t>(start + dot)),
                      value)
                << line;
            ++entries;
        }
        start = end + 1;
    }
    EXPECT_GT(entries, 1000);
}

TEST(ShippedDictionary, HoldsTheNamesTheTabletPanelShows) {
    const std::string text = shipped_dictionary();
    // Read off each tablet's panel: the parts of the Name of God, the King, the Seniors, and the
    // square names around a few squares (AIR (3, 4), FIRE (11, 12) and FIRE (1, 3)).
    const char* names[] = {
        "EXARP",   "HCOMA",    "BITOM",   "NANTA",    "ORO",     "IBAH",     "AOZPI",   "BATAIVAH",
        "HABIORO", "AAOXAIF",  "HTMORDA", "AHAOZPI",  "AVTOTAR", "HIPOTGA",  "MPH",     "ARSL",
        "GAIOL",   "RAAGIOSL", "LSRAHPM", "SAIINOV",  "LAOAXRP", "SLGAIOL",  "SONIZNT", "LIGDISA",
        "OIP",     "TEAA",     "PDOCE",   "EDLPRNAA", "AAETPIO", "ADOEOET",  "ALNDVOD", "AAPDOCE",
        "ANODOIN", "ARINNAP",  "MOR",     "DIAL",     "HCTGA",   "ICZHIHAL", "LAIDROM", "ACZINOR",
        "LZINOPO", "ALHCTGA",  "AHMLICV", "LIIANSA",  "ASSI",    "LARZ",     "IDOIGO",  "ARDZA",
        "RACA",    "AZIZ",     "RZIONR",  "NRZFM",    "PSTA",    "OPAD",     "NOALMR",  "OLOAG",
    };
    for (const char* name : names) {
        EXPECT_TRUE(found(text, std::string(name) + "\t")) << name;
    }
    // Each tablet name's meaning says what it is and where it stands: ROLE, PLACE.
    const char* lines[] = {
        "EXARP\tTABLET SPIRIT, AIR\t.",  "ORO\tNAME OF GOD, AIR\t.",
        "BATAIVAH\tKING, AIR\t.",        "HABIORO\tMARS SENIOR, AIR\t.",
        "AHAOZPI\tVENUS SENIOR, AIR\t.", "IDOIGO\tINTEL, AIR OF AIR\t.",
        "ARDZA\tCONTROL, AIR OF AIR\t.", "OPAD\tKERUB, AIR OF FIRE\t.",
        "PSTA\tSPIRIT, AIR OF FIRE\t.",  "RZIONR\tINTEL, FIRE OF FIRE\t.",
    };
    for (const char* line : lines) EXPECT_TRUE(found(text, line)) << line;
}

// The rows a line takes in the dictionary window, drawn by the showing rule from `counter` with
// each byte at screen column counter + `offset`: '\0' where nothing is drawn, a blank where a
// TAB run passes. Also where each byte of the line stands.
struct ShownRow {
    std::string cells = std::string(120, '\0');
    std::vector<int> column_of;  // by byte of the line; 0 for a TAB or a full stop
};

ShownRow show(std::string_view line, std::uint16_t counter, int offset) {
    ShownRow shown;
    shown.column_of.assign(line.size(), 0);
    const char* drawn = line.data();
    dictionary::lay_out_line(
        line.data(), line.data() + line.size(), counter,
        [&](std::uint16_t at, char byte) {
            while (*drawn != byte) ++drawn;  // past the TABs and full stops skipped
            shown.column_of[drawn - line.data()] = at + offset;
            shown.cells.at(at + offset) = byte;
            ++drawn;
        },
        [&](std::uint16_t from, std::uint16_t to) {
            for (std::uint16_t at = from; at < to; ++at) shown.cells.at(at + offset) = ' ';
        });
    return shown;
}

TEST(ShippedDictionary, EveryEntryKeepsItsColumnsInBothSearches) {
    const std::string text = shipped_dictionary();
    struct Search {
        const char* name;
        std::uint16_t counter;
        int offset;  // screen column less counter
    } searches[] = {{"number search", 3, 0}, {"string search for one letter", 4, 1}};
    int entries = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        const std::size_t dot = line.find('.');
        if (dot == std::string_view::npos) continue;
        ++entries;
        const std::size_t word_end = line.find('\t');
        const std::size_t text_end = line.find('\t', word_end + 1);
        ASSERT_NE(text_end, std::string_view::npos) << line;
        ASSERT_EQ(dot, text_end + 1) << line;
        for (const Search& search : searches) {
            SCOPED_TRACE(std::string(search.name) + ": " + std::string(line));
            const ShownRow shown = show(line, search.counter, search.offset);
            EXPECT_LT(shown.column_of[word_end - 1] - search.offset, 17) << "the word";
            EXPECT_GE(shown.column_of[word_end + 1] - search.offset, 17) << "the meaning";
            EXPECT_LT(shown.column_of[text_end - 1] - search.offset, 41) << "the meaning";
            const int number = shown.column_of[dot + 1];
            ASSERT_GT(number, 0);
            EXPECT_GE(number - search.offset, 41) << "the number";
            EXPECT_EQ(shown.cells.at(number - 1), ' ') << "the number after a blank";
            EXPECT_EQ(shown.cells.at(shown.column_of[word_end + 1] - 1), ' ')
                << "the meaning after a blank";
        }
    }
    EXPECT_GT(entries, 1000);
}

TEST(TabletNames, GiveEachTabletNinetyNineNamesOrFewer) {
    std::vector<char> text(4096);
    const auto length = platform::read_text_file(VELDRAN_SPIRIT_TXT, text.data(), text.size());
    ASSERT_TRUE(length);
    const dictmaker::TabletNames names = dictmaker::tablet_names({text.data(), *length});
    ASSERT_EQ(names.error, "");
    // 1 spirit name, 3 divine names, a King, 6 Seniors; 4 x (intelligence, control force,
    // 4 Kerubs, 16 Spirits), less the few that repeat within one sub-quadrant.
    EXPECT_LE(names.names.size(), 4u * 99u);
    EXPECT_GE(names.names.size(), 4u * 90u);
    EXPECT_EQ(names.names[0].word, "EXARP");
    EXPECT_EQ(names.names[0].gloss, "TABLET SPIRIT, AIR");
    EXPECT_EQ(names.names[1].word, "ORO");
    EXPECT_EQ(names.names[4].gloss, "KING, AIR");

    text[0] = '\x01';  // a heading line that now reads as a broken AIR section
    EXPECT_NE(dictmaker::tablet_names({text.data(), *length}).error, "");
}

}  // namespace

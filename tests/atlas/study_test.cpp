// SPDX-License-Identifier: MIT
// The atlas's study pieces: the dictionary's entries as the number search reads them, the
// concordance that merges a tablet's name line into its name's row, and letters.js, what the
// pages take from the program's letter table and the dictionary maker's line rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gematria/letter_value.h"
#include "platform/text_file.h"
#include "tablet/tablet_file.h"
#include "tools/atlasmaker/concordance_page.h"
#include "tools/atlasmaker/dictionary_entries.h"
#include "tools/atlasmaker/study_data.h"

namespace {

using atlasmaker::DictionaryEntry;

TEST(DictionaryEntries, ReadEachLineWithAFullStopAsTheNumberSearchDoes) {
    const std::vector<dictmaker::NamedWord> names = {{"BITOM", "TABLET SPIRIT, FIRE"}};
    const std::vector<DictionaryEntry> entries = atlasmaker::dictionary_entries(
        "ENOCHIAN GEMATRIC DICTIONARY\n"
        "WORD\tMEANING\tVALUE\n"
        "\n"
        "BITOM\tFIRE\t.194\n"
        "BITOM\tTABLET SPIRIT, FIRE\t.194\n"
        "ODO\tOPEN\t\t. 64 AND MORE\n"
        "RAAS\tTHE EAST\t.70000\n"
        "LONE.12\n"
        "TAIL\tNO LINE FEED\t.-3",
        names);
    const struct {
        const char* word;
        const char* meaning;
        int value;
        int line;
        bool tablet_name;
    } expected[] = {
        {"BITOM", "FIRE", 194, 4, false},
        {"BITOM", "TABLET SPIRIT, FIRE", 194, 5, true},
        {"ODO", "OPEN", 64, 6, false},
        {"RAAS", "THE EAST", 70000 - 65536, 7, false},  // the number rule's 16 bits
        {"LONE", "", 12, 8, false},
        {"TAIL", "NO LINE FEED", -3, 9, false},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].word);
        EXPECT_EQ(entries[i].word, expected[i].word);
        EXPECT_EQ(entries[i].meaning, expected[i].meaning);
        EXPECT_EQ(entries[i].value, expected[i].value);
        EXPECT_EQ(entries[i].line, expected[i].line);
        EXPECT_EQ(entries[i].tablet_name, expected[i].tablet_name);
    }
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) {
        ++n;
    }
    return n;
}

TEST(Concordance, MergesATabletNameLineIntoItsNameAndListsEveryOtherLineOnce) {
    std::vector<char> text(4096);
    const auto length = platform::read_text_file(VELDRAN_SPIRIT_TXT, text.data(), text.size());
    ASSERT_TRUE(length.has_value());
    atlasmaker::TabletSheet sheet{};
    ASSERT_EQ(
        tablet::read_tablet_section(std::string_view(text.data(), *length), 3, sheet.grid).fault,
        tablet::SectionFault::none);
    sheet.names = atlasmaker::tablet_names(*tablet::tablet_of_key(3), sheet.grid);
    const int bitom = 194;
    const std::vector<DictionaryEntry> entries = {
        {"BITOM", "FIRE", bitom, 4, false},
        {"BITOM", "TABLET SPIRIT, FIRE", bitom, 5, true},
        // A tablet's name with no name of its word and value stays a word of its own.
        {"ZZZ", "KERUB, AIR OF FIRE", 27, 6, true},
    };
    const std::string alone = atlasmaker::concordance_page({sheet}, entries, "");
    EXPECT_EQ(count_of(alone, "<li class=\"word\""), 2u);
    EXPECT_EQ(count_of(alone, "TABLET SPIRIT, FIRE"), 0u);
    EXPECT_NE(alone.find("<li class=\"word\" data-word=\"ZZZ\""), std::string::npos);
    EXPECT_EQ(count_of(alone, "in-dictionary"), 1u);
    EXPECT_NE(alone.find("<tr id=\"value-194\""), std::string::npos);
    EXPECT_EQ(count_of(alone, "class=\"program\""), 0u);
    // Beside the page, each word links the program's search for it.
    const std::string beside = atlasmaker::concordance_page({sheet}, entries, "../index.html");
    EXPECT_NE(beside.find("href=\"../index.html#text=BITOM\""), std::string::npos);
    EXPECT_EQ(count_of(beside, "class=\"program\""), 2u);
    const std::string words = atlasmaker::words_script({sheet}, entries);
    EXPECT_EQ(count_of(words, "\n[\""), 2u);
    EXPECT_NE(words.find("[\"BITOM\",\"FIRE\",194]"), std::string::npos);
}

TEST(StudyData, TakesTheLetterValuesAndTheLineRulesFromTheProgram) {
    const atlasmaker::StudyData data = atlasmaker::letters_script(29474);
    ASSERT_EQ(data.fault, "");
    std::string values = "values: [";
    for (int byte = 0; byte < 256; ++byte) {
        if (byte > 0) values += byte % 32 == 0 ? ",\n    " : ",";
        values += std::to_string(gematria::letter_value(static_cast<char>(byte)));
    }
    EXPECT_NE(data.script.find(values + "]"), std::string::npos);
    for (const char* rule : {"wordCharacters: 63,", "wordLetters: 12,", "meaningCharacters: 23,",
                             "beforeMeaning: \"\\t\",", "beforeValue: \"\\t.\",",
                             "textBytes: 40000,", "roomBytes: 10526,"}) {
        EXPECT_NE(data.script.find(rule), std::string::npos) << rule;
    }
    // A word is A to Z; a meaning is upper-case printable ASCII without a full stop.
    const std::string word_bytes = data.script.substr(data.script.find("wordBytes"), 600);
    EXPECT_EQ(count_of(word_bytes.substr(0, word_bytes.find(']')), "1"), 26u);
    const std::string meaning_bytes = data.script.substr(data.script.find("meaningBytes"), 600);
    EXPECT_EQ(count_of(meaning_bytes.substr(0, meaning_bytes.find(']')), "1"), 95u - 26u - 1u);
    // A dictionary longer than the window reads leaves no room.
    EXPECT_NE(atlasmaker::letters_script(50000).script.find("roomBytes: 0,"), std::string::npos);
}

}  // namespace

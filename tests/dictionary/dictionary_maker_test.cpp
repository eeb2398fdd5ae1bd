// SPDX-License-Identifier: MIT
#include "tools/dictmaker/dictionary_maker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dictionary/number_scan.h"
#include "gematria/letter_value.h"
#include "platform/text_file.h"

namespace {

// The entries stand out of order on purpose: A, the lowest value, comes late, and P stands before
// AF, which has the same value, so a maker that kept the file's order would fail.
const std::string kLexicon =
    "# WORD\tGLOSS\tSOURCE\n"
    "BITOM\tFIRE\tCALL 1\n"
    "EXARP\tAIR\tCALL 2\n"
    "P\tEIGHT\tCALL 3\n"
    "A\tON\tCALL 9\n"
    "AF\tNINETEEN\tCALL 4\n";

// Finds the first entry by its line A, the lowest value in kLexicon, and steps over the two bytes
// of the line end before it. It therefore suits only a dictionary whose first entry is A.
std::string entries_of(const std::string& made) {
    std::size_t first_entry = made.find("\r\nA\t") + 2;
    return made.substr(first_entry);
}

TEST(DictionaryMaker, WritesHeadingsThenEntriesByValueThenWordWithCrLf) {
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(kLexicon);
    ASSERT_EQ(made.error, "");
    EXPECT_EQ(entries_of(made.text),
              "A\tON\t.6\r\n"
              "AF\tNINETEEN\t.9\r\n"  // AF and P are both 9: by word
              "P\tEIGHT\t.9\r\n"
              "BITOM\tFIRE\t.194\r\n"
              "EXARP\tAIR\t.525\r\n");
    // The entries run to the end of the text, so cutting off their length leaves the headings
    // alone.
    std::string headings = made.text.substr(0, made.text.size() - entries_of(made.text).size());
    EXPECT_FALSE(headings.empty());
    EXPECT_EQ(headings.find('.'), std::string::npos) << "a heading must not read as an entry";
}

// A word may stand twice when one line comes from the lexicon and the other from the tablets: both
// BITOM lines are kept, side by side with the same value. Two lexicon lines for one word are
// refused instead, as the last test shows.
TEST(DictionaryMaker, ATabletNameBesideALexiconWordGainsALineOfItsOwn) {
    const std::vector<dictmaker::NamedWord> tablet = {{"BITOM", "TABLET SPIRIT, FIRE"},
                                                      {"ORO", "NAME OF GOD, AIR"}};
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(kLexicon, tablet);
    ASSERT_EQ(made.error, "");
    EXPECT_NE(made.text.find("BITOM\tFIRE\t.194\r\nBITOM\tTABLET SPIRIT, FIRE\t.194\r\n"),
              std::string::npos);
    EXPECT_NE(made.text.find("ORO\tNAME OF GOD, AIR\t.160\r\n"), std::string::npos);
    EXPECT_NE(made.text.find("FOUR ELEMENTAL TABLETS"), std::string::npos);

    // The third character is the digit zero, not the letter O: tablet names pass the same letter
    // check as lexicon words.
    const std::vector<dictmaker::NamedWord> bad_word = {{"OR0", "NAME OF GOD, AIR"}};
    EXPECT_NE(dictmaker::make_dictionary(kLexicon, bad_word).error.find("A to Z"),
              std::string::npos);
}

// Takes the text through a real file and the program's own reader and search, so the line ends and
// the place of the full stop are tested as the program meets them.
TEST(DictionaryMaker, MakesAFileTheNumberSearchReadsBack) {
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(kLexicon);
    // mkstemp writes the chosen name over the six X's, so this must be an array that can be
    // changed, not a pointer to a literal.
    char path[] = "/tmp/dictionary_maker_testXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // The stream takes over the descriptor, so fclose closes both. Binary mode keeps each CR LF as
    // written.
    std::FILE* file = fdopen(fd, "wb");
    std::fwrite(made.text.data(), 1, made.text.size(), file);
    std::fclose(file);
    std::vector<char> text(dictmaker::kMaxTextBytes);
    auto length = platform::read_text_file(path, text.data(), text.size());
    // Removed before the length is checked, so that a failed read leaves no file behind.
    std::remove(path);
    ASSERT_TRUE(length);

    std::uint16_t position = 0;
    auto line = dictionary::next_number_match(text.data(), static_cast<std::uint16_t>(*length), 194,
                                              position);
    ASSERT_TRUE(line);
    // BITOM is the one entry worth 194, and the match must end at its last digit, without any byte
    // of the line end.
    EXPECT_EQ(std::string(text.data() + line->begin, line->end - line->begin), "BITOM\tFIRE\t.194");
}

TEST(DictionaryMaker, KeepsEveryWordAndMeaningInsideItsColumn) {
    // The string search starts a line at counter 4 and the first tab stop is 17: a word of 12
    // letters leaves one blank before the meaning. A meaning starts at 17 and the second stop is
    // 41: one of 23 characters leaves one blank before the value.
    const std::string meaning23 = "CONTROL, EARTH OF WATER";
    // Each limit is tried from both sides, 12 and 13 letters, 23 and 24 characters. The bad word
    // stands on the second line, so the message must count lines from 1 and name the right one.
    struct Case {
        const char* name;
        std::string lexicon;
        std::vector<dictmaker::NamedWord> tablet;
        std::string error;  // the whole message; empty when the dictionary is made
    } cases[] = {
        {"a word of 12 letters", "IADOIASMOMAR\tTHE WORD\tCALL 1\n", {}, ""},
        {"a word of 13 letters",
         "A\tON\tX\nIADOIASMOMARS\tTHE WORD\tCALL 1\n",
         {},
         "lexicon line 2: the word IADOIASMOMARS has 13 letters, but at most 12 end before the "
         "meaning's column"},
        {"a meaning of 23 characters", "ATAPA\t" + meaning23 + "\tX\n", {}, ""},
        {"a meaning of 24 characters",
         "ATAPA\t" + meaning23 + "S\tX\n",
         {},
         "lexicon line 1: the meaning \"CONTROL, EARTH OF WATERS\" has 24 characters, but at "
         "most 23 end before the value's column"},
        {"a tablet name that fits", "A\tON\tX\n", {{"ATAPA", meaning23}}, ""},
        // One tablet name among others that fit, its meaning one character too long.
        {"a tablet name that does not",
         "A\tON\tX\n",
         {{"ATAPA", meaning23}, {"MPH", "DIVINE NAME, FIRE TABLET"}},
         "the tablet name MPH: the meaning \"DIVINE NAME, FIRE TABLET\" has 24 characters, but "
         "at most 23 end before the value's column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const dictmaker::MadeDictionary made = dictmaker::make_dictionary(c.lexicon, c.tablet);
        EXPECT_EQ(made.error, c.error);
        // The text and the error exclude each other: a refused lexicon gives no part of a
        // dictionary, even when its earlier lines were good.
        EXPECT_EQ(made.text.empty(), !c.error.empty());
    }
}

TEST(DictionaryMaker, JudgesOneEntryAsItJudgesItInALexicon) {
    // Others (the atlas's kept words) ask whether one line would be taken: the answer and the
    // line must be the ones make_dictionary gives for that entry.
    const struct {
        std::string word, gloss;
    } cases[] = {
        {"IADOIASMOMAR", "CONTROL, EARTH OF WATER"},
        {"IADOIASMOMARS", "THE WORD"},
        {"ATAPA", "CONTROL, EARTH OF WATERS"},
        {"bitom", "FIRE"},
        {"BIT0M", "FIRE"},
        {"BITOM", "FIRE."},
        {"BITOM", "fire"},
        {"BITOM", "* MY OWN, 2ND"},
        {"BITOM", "FIRE\x80"},
        {"BITOM", "FIRE\x1a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word + " " + c.gloss);
        int value = 0;
        // entry_fault and entry_line take the value from their caller, so it is summed here letter
        // by letter; for BITOM that gives 194.
        for (char ch : c.word) value += gematria::letter_value(ch);
        const dictmaker::MadeDictionary made =
            dictmaker::make_dictionary(c.word + "\t" + c.gloss + "\tX\n");
        const std::string fault = dictmaker::entry_fault(c.word, c.gloss, value);
        // Only whether each message is empty is compared, because make_dictionary's also names the
        // lexicon line.
        EXPECT_EQ(fault.empty(), made.error.empty()) << fault << " / " << made.error;
        if (made.error.empty()) {
            // The line end belongs to the search: without it, a value of 19 would also be found at
            // the start of 194.
            EXPECT_NE(made.text.find(dictmaker::entry_line(c.word, c.gloss, value) + "\r\n"),
                      std::string::npos);
        }
    }
}

TEST(DictionaryMaker, RefusesALexiconThatWouldNotMakeAValidDictionary) {
    // 26 x 26 x 3 = 2,028 different words, each giving a line of at least 31 bytes, come to more
    // than 62,000 bytes. The gloss has 22 characters, inside its column, so size is the one reason
    // to refuse this lexicon.
    std::string too_big;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            for (char c = 'A'; c <= 'C'; ++c) {
                too_big += std::string{a, b, c} + "\tA GLOSS OF SOME LENGTH\tX\n";
            }
        }
    }
    // Lines starting with # and blank lines count as no entry, so a lexicon of these alone is
    // refused like an empty one. The repeated BITOM has another gloss the second time: the word
    // alone decides.
    struct Case {
        std::string lexicon;
        std::string error;  // a part of the message
    } cases[] = {
        {"", "holds no entry"},
        {"# WORD\tGLOSS\tSOURCE\n\n", "holds no entry"},
        {"BITOM FIRE\n", "lexicon line 1"},
        {"bitom\tFIRE\tX\n", "A to Z"},
        {"BIT0M\tFIRE\tX\n", "A to Z"},
        {"BITOM\tFIRE.\tX\n", "full stop"},
        {"BITOM\tfire\tX\n", "upper-case"},
        {"BITOM\t\tX\n", "gloss"},
        {"BITOM\tFIRE\tX\nBITOM\tFLAME\tX\n", "lexicon line 2: the word BITOM occurs twice"},
        {too_big, "more than 40000"},
    };
    for (const Case& c : cases) {
        dictmaker::MadeDictionary made = dictmaker::make_dictionary(c.lexicon);
        EXPECT_NE(made.error.find(c.error), std::string::npos) << made.error;
        EXPECT_EQ(made.text, "");
    }
}

}  // namespace

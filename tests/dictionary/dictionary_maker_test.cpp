#include "tools/dictmaker/dictionary_maker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dictionary/number_scan.h"
#include "platform/text_file.h"

namespace {

const std::string kLexicon =
    "# WORD\tGLOSS\tSOURCE\n"
    "BITOM\tFIRE\tCALL 1\n"
    "EXARP\tAIR\tCALL 2\n"
    "P\tEIGHT\tCALL 3\n"
    "A\tON\tCALL 9\n"
    "AF\tNINETEEN\tCALL 4\n";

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
    std::string headings = made.text.substr(0, made.text.size() - entries_of(made.text).size());
    EXPECT_FALSE(headings.empty());
    EXPECT_EQ(headings.find('.'), std::string::npos) << "a heading must not read as an entry";
}

TEST(DictionaryMaker, ATabletNameBesideALexiconWordGainsALineOfItsOwn) {
    const std::vector<dictmaker::NamedWord> tablet = {{"BITOM", "TABLET SPIRIT NAME, FIRE TABLET"},
                                                      {"ORO", "DIVINE NAME, AIR TABLET"}};
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(kLexicon, tablet);
    ASSERT_EQ(made.error, "");
    EXPECT_NE(
        made.text.find("BITOM\tFIRE\t.194\r\nBITOM\tTABLET SPIRIT NAME, FIRE TABLET\t.194\r\n"),
        std::string::npos);
    EXPECT_NE(made.text.find("ORO\tDIVINE NAME, AIR TABLET\t.160\r\n"), std::string::npos);
    EXPECT_NE(made.text.find("FOUR ELEMENTAL TABLETS"), std::string::npos);

    const std::vector<dictmaker::NamedWord> bad_word = {{"OR0", "DIVINE NAME, AIR TABLET"}};
    EXPECT_NE(dictmaker::make_dictionary(kLexicon, bad_word).error.find("A to Z"),
              std::string::npos);
}

TEST(DictionaryMaker, MakesAFileTheNumberSearchReadsBack) {
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(kLexicon);
    char path[] = "/tmp/dictionary_maker_testXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::FILE* file = fdopen(fd, "wb");
    std::fwrite(made.text.data(), 1, made.text.size(), file);
    std::fclose(file);
    std::vector<char> text(dictmaker::kMaxTextBytes);
    auto length = platform::read_text_file(path, text.data(), text.size());
    std::remove(path);
    ASSERT_TRUE(length);

    std::uint16_t position = 0;
    auto line = dictionary::next_number_match(text.data(), static_cast<std::uint16_t>(*length), 194,
                                              position);
    ASSERT_TRUE(line);
    EXPECT_EQ(std::string(text.data() + line->begin, line->end - line->begin), "BITOM\tFIRE\t.194");
}

TEST(DictionaryMaker, KeepsEveryLineInsideTheWindow) {
    // "A" fills columns 3 and 4 up to the stop at 17; its gloss and its value 6 follow. With a
    // 60-letter gloss the 6 falls on column 77, the last one allowed.
    std::string fits = "A\t" + std::string(60, 'G') + "\tX\n";
    std::string too_wide = "A\t" + std::string(61, 'G') + "\tX\n";
    EXPECT_EQ(dictmaker::make_dictionary(fits).error, "");
    EXPECT_NE(dictmaker::make_dictionary(too_wide).error.find("column 78"), std::string::npos);
}

TEST(DictionaryMaker, RefusesALexiconThatWouldNotMakeAValidDictionary) {
    std::string too_big;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            for (char c = 'A'; c <= 'C'; ++c) {
                too_big += std::string{a, b, c} + "\tA GLOSS OF SOME LENGTH\tX\n";
            }
        }
    }
    struct Case {
        std::string lexicon;
        std::string error;  // a part of the message
    } cases[] = {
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

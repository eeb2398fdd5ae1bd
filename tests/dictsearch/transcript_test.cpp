// SPDX-License-Identifier: MIT
// dictsearch as a caller sees it: the exact bytes of standard output for given standard input,
// from the real program run in a directory holding a small dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dictsearch/process_run.h"

namespace {

// The fixture's lines end in CR LF, as the shipped dictionaries do.
const std::string kDictionary =
    "TEST DICTIONARY\r\n"
    "BITOM\tFIRE\t.194\r\n"
    "NANTA\tEARTH\t.121\r\n"
    "BITOMBITOM\tTWICE\t.388\r\n"
    "HCOMA\tWATER\t. 427\r\n"
    "OTHER\tFIRE TOO\t.194.MORE\r\n"
    "NONE\tNO DIGITS\t.\r\n"
    "lower\tcase\t.5\r\n";

// Expected output is written with LF line ends; the program sends each as CR LF.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

const std::string kBanner =
    "\n\t     ENOCHIAN GEMATRIA DICTIONARY SEARCH UTILITY\n"
    "\n    DISCLAIMER: No warranty is made as to the accuracy of this dictionary!\n\n";
const std::string kList =
    "\t\t\t   VALID COMMANDS:\n"
    "       W...SEARCH FOR STRING\tN...SEARCH FOR NUMBER\tE...EXIT\ncommand: ";
const std::string kStart = kBanner + kList;
const std::string kByString = "\nsearch by string\ninput string for search: ";
const std::string kByNumber = "\nsearching by number\nenter number for search: ";
const std::string kPressAnyKey = "\n press any key\n";
const std::string kBitomFound =
    "\nstring: BITOM\tBITOM\tFIRE\t194"
    "\nstring: BITOM\tBITOMBITOM\tTWICE\t388";  // BITOMBITOM holds the text twice: shown once
const std::string kNumber194 = "BITOM\tFIRE\t194\nOTHER\tFIRE TOO\t194MORE\n";

struct Case {
    const char* name;
    std::string input;
    std::string output;  // LF line ends
};

const Case kCases[] = {
    {"E ends", "E", kStart},
    {"e ends", "e", kStart},
    {"other keys show the list again",
     "x?\x1b"
     "E",
     kStart + kList + kList + kList},
    {"no input at all", "", kStart},
    {"W searches by string", "Wbitom\n Ee",
     kStart + kByString + kBitomFound + kPressAnyKey + kList},
    {"w searches by string", "wBITOM\nxe", kStart + kByString + kBitomFound + kPressAnyKey + kList},
    {"a string not found", "wzzz\n e",
     kStart + kByString + "string ZZZ not found\n" + kPressAnyKey + kList},
    {"the typed text is upper-cased", "wfire too\n e",
     kStart + kByString + "\nstring: FIRE TOO\tOTHER\tFIRE TOO\t194MORE" + kPressAnyKey + kList},
    {"lower-case dictionary text is never found", "wlower\n e",
     kStart + kByString + "string LOWER not found\n" + kPressAnyKey + kList},
    {"digits search the number part", "w38\n e",
     kStart + kByString + "\nstring: 38\tBITOMBITOM\tTWICE\t388" + kPressAnyKey + kList},
    {"an empty search line returns at once", "w\nE", kStart + kByString + kList},
    {"the search text is never a format", "w%s%n%x\n e",
     kStart + kByString + "string %S%N%X not found\n" + kPressAnyKey + kList},
    {"N searches by number", "N194\nE", kStart + kByNumber + kNumber194 + kList},
    {"n searches by number", "n 194\ne", kStart + kByNumber + kNumber194 + kList},
    {"a number after a blank", "n427\ne", kStart + kByNumber + "HCOMA\tWATER\t 427\n" + kList},
    {"a number not found", "n7\ne", kStart + kByNumber + "number not found\n" + kList},
    {"an empty number finds the entries that read 0", "n\ne",
     kStart + kByNumber + "NONE\tNO DIGITS\t\n" + kList},
    {"a number wraps modulo 65536", "n65730\ne", kStart + kByNumber + kNumber194 + kList},
    {"CR LF ends a line once", "wbitom\r\n n194\r\nE",
     kStart + kByString + kBitomFound + kPressAnyKey + kList + kByNumber + kNumber194 + kList},
    {"a lone CR ends a line", "wbitom\r n194\rE",
     kStart + kByString + kBitomFound + kPressAnyKey + kList + kByNumber + kNumber194 + kList},
    {"Enter sent as CR LF is one key", "\r\nE", kStart + kList},
    {"input ends at the command key", "wbitom\n ",
     kStart + kByString + kBitomFound + kPressAnyKey + kList},
    {"input ends at the key after a search", "wbitom\n",
     kStart + kByString + kBitomFound + kPressAnyKey},
    {"input ends in a string search line: it runs", "wbitom",
     kStart + kByString + kBitomFound + kPressAnyKey},
    {"input ends in a number search line: it runs", "n19",
     kStart + kByNumber + "number not found\n" + kList},
    {"input ends before a search line", "w", kStart + kByString + kList},
};

TEST(DictsearchTranscript, PrintsExactlyWhatTheCallerShouldSee) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    for (const Case& c : kCases) {
        test_dictsearch::Run run = test_dictsearch::run_dictsearch(dir.path(), c.input);
        EXPECT_FALSE(run.timed_out) << c.name;
        EXPECT_EQ(run.exit_status, 0) << c.name;
        EXPECT_EQ(run.output, crlf(c.output)) << c.name;
    }
}

// The caller sees only the two messages of the program's own; the status (66, the usual one for
// input that cannot be read) tells whoever started it, and the reason goes to the system log.
// A search line holds 255 characters: the rest of a longer line is dropped up to its end and
// adds nothing, so the line is answered as its first 255 characters and Enter would be, and the
// keys after it are still the caller's keys: the overflow, all e, would end the session if it
// were taken as keys.
TEST(DictsearchTranscript, CutsASearchLineAt255CharactersAndDropsItsRest) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    const std::string first = "BITOM" + std::string(250, 'x');
    for (std::size_t length : {std::size_t{256}, std::size_t{1000}, std::size_t{1000000}}) {
        const std::string line = first + std::string(length - first.size(), 'e');
        for (const char* command : {"w", "n"}) {
            const std::string after = std::string(command) == "w" ? " n194\ne" : "n194\ne";
            const test_dictsearch::Run cut =
                test_dictsearch::run_dictsearch(dir.path(), command + first + "\n" + after);
            const test_dictsearch::Run whole =
                test_dictsearch::run_dictsearch(dir.path(), command + line + "\n" + after);
            EXPECT_EQ(whole.exit_status, 0) << command << length;
            EXPECT_EQ(whole.output, cut.output) << command << length;
            EXPECT_NE(whole.output.find("194MORE"), std::string::npos) << command << length;
        }
    }
}

TEST(DictsearchTranscript, ReportsADictionaryItCannotReadAndReturnsToTheBbs) {
    enum class File { missing, present, directory };
    struct LoadCase {
        const char* name;
        File file_kind;
        std::string file;
        std::string output;
    } cases[] = {
        {"missing file", File::missing, "", "\ncould not open dictionary file\nreturning to BBS\n"},
        {"empty file", File::present, "", "\nerror reading dictionary\nreturning to BBS\n"},
        {"text ended by Ctrl-Z at once", File::present,
         "\x1a"
         "BITOM\t.194\r\n",
         "\nerror reading dictionary\nreturning to BBS\n"},
        {"a directory in its place: opened, but no read succeeds", File::directory, "",
         "\nerror reading dictionary\nreturning to BBS\n"},
    };
    for (const LoadCase& c : cases) {
        test_dictsearch::TempDir dir;
        if (c.file_kind == File::present) dir.write("eno_sa.dic", c.file);
        if (c.file_kind == File::directory) dir.make_directory("eno_sa.dic");
        test_dictsearch::Run run = test_dictsearch::run_dictsearch(dir.path(), "wbitom\n E");
        EXPECT_EQ(run.exit_status, 66) << c.name;
        EXPECT_EQ(run.output, crlf(c.output)) << c.name;
    }
}

TEST(DictsearchTranscript, UsesTheFirst40000BytesOfText) {
    // 39,996 bytes of filler lines, then an entry that starts inside the limit and ends past it.
    std::string filler;
    while (filler.size() < 39996) filler += std::string(99, 'Z') + "\n";
    filler.resize(39996);
    filler.back() = '\n';
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", filler + "AB.12\n");
    test_dictsearch::Run run = test_dictsearch::run_dictsearch(dir.path(), "n12\nn1\ne");
    EXPECT_EQ(run.output, crlf(kStart + kByNumber + "number not found\n" + kList + kByNumber +
                               "AB1\n" + kList));
}

TEST(DictsearchTranscript, EndsQuietlyWhenTheCallerHangsUp) {
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    std::string endless;
    for (int i = 0; i < 2000; ++i) endless += "wbitom\n n194\n";
    test_dictsearch::Run run = test_dictsearch::run_dictsearch(dir.path(), endless, true);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_status, 0);
}

}  // namespace

// DICTSEARCH_IDLE_SECONDS: a caller who sends nothing for that long is ended with the farewell
// the load failures end with, and status 0; one who keeps typing is not. Input stays open in
// every case, so only the limit can end the quiet ones.
TEST(DictsearchTranscript, EndsASessionWhoseCallerStaysSilentForTheIdleLimit) {
    using test_dictsearch::Typed;
    const std::string farewell = "\nreturning to BBS\n";
    struct IdleCase {
        const char* name;
        std::string setting;
        std::vector<Typed> typed;
        std::string output;  // LF line ends
        bool ended_by_limit;
    } cases[] = {
        {"silent at the first command prompt",
         "DICTSEARCH_IDLE_SECONDS=1",
         {},
         kStart + farewell,
         true},
        {"silent in the middle of a search line: the half line is not searched",
         "DICTSEARCH_IDLE_SECONDS=1",
         {{0, "wbit"}},
         kStart + kByString + farewell,
         true},
        {"silent at the key wait after a search",
         "DICTSEARCH_IDLE_SECONDS=1",
         {{0, "wbitom\n"}},
         kStart + kByString + kBitomFound + kPressAnyKey + farewell,
         true},
        {"a key every 0.4 s for 2.4 s, each wait shorter than the limit",
         "DICTSEARCH_IDLE_SECONDS=1",
         {{0, "x"}, {400, "x"}, {400, "x"}, {400, "x"}, {400, "x"}, {400, "x"}, {400, "e"}},
         kStart + kList + kList + kList + kList + kList + kList,
         false},
        {"0 waits for ever", "DICTSEARCH_IDLE_SECONDS=0", {{1500, "e"}}, kStart, false},
        {"an empty setting gives the 600 s limit, not none",
         "DICTSEARCH_IDLE_SECONDS=",
         {{1500, "e"}},
         kStart,
         false},
        {"a setting that is not a number of seconds gives the 600 s limit",
         "DICTSEARCH_IDLE_SECONDS=1s",
         {{1500, "e"}},
         kStart,
         false},
    };
    test_dictsearch::TempDir dir;
    dir.write("eno_sa.dic", kDictionary);
    for (const IdleCase& c : cases) {
        // Held open for 4 s after the last key: longer than any limit here.
        test_dictsearch::Run run =
            test_dictsearch::run_dictsearch_paced(dir.path(), c.typed, 4000, {c.setting});
        EXPECT_FALSE(run.timed_out) << c.name;
        EXPECT_EQ(run.exit_status, 0) << c.name;
        EXPECT_EQ(run.output, crlf(c.output)) << c.name;
        if (c.ended_by_limit) {
            EXPECT_TRUE(run.input_open_at_end) << c.name;
        }
    }
}

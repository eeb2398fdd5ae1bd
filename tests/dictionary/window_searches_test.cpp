// SPDX-License-Identifier: MIT
// The two searches of the dictionary window, driven by keys on the headless PC: which lines they
// list, where each byte lands, the five-line pages and their pauses.
#include <string>
#include <vector>

#include "tests/dictionary/window_fixture.h"

namespace {

using test_dictionary::inner_row;
using Screens = std::vector<platform::DecodedScreen>;

class WindowSearchesTest : public test_dictionary::WindowTest {
protected:
    // Rows 12 to 16 of a screen, inside the frame.
    static std::vector<std::string> page(const platform::DecodedScreen& screen) {
        std::vector<std::string> rows;
        for (int row = 12; row <= 16; ++row) rows.push_back(screen.text(row, 2, 77));
        return rows;
    }
};

const std::string kPressAnyKey = inner_row({{33, "Press any key."}});
const std::string kPressAnyKeyToExit = inner_row({{29, "Press any key to exit."}});
const std::string kBlank = inner_row();

TEST_F(WindowSearchesTest, SevenLinesFillAPageThenTwoRowsOfABlankedPage) {
    load(
        "ENOCHIAN GEMATRIC DICTIONARY\n"
        "BITOM\tFIRE SPIRIT OF THE EAST\t.194\n"
        "NANTA\tEARTH\t.121\n"
        "ABITOM\tA GLOSS TO BE WIPED OUT\t.1\n"
        "BITOMBITOM\tTWICE\t.2\n"
        "bitom\tin lower case\t.3\n"
        "XBITOM.4\n"
        "BITOMX.5\n"
        "BITOM.6\n"
        "EXARP\tAIR\t.525\n"
        "BITOM.7\n");
    search('w', "bitom");
    const Screens screens = run_window(3);
    ASSERT_EQ(screens.size(), 3u);

    // The search text stands in columns 2 to 6, so each line starts in column 9 and its tab
    // stops fall on columns 22 and 46.
    const std::vector<std::string> first_page = {
        inner_row({{2, "BITOM"}, {9, "BITOM"}, {22, "FIRE SPIRIT OF THE EAST"}, {46, "194"}}),
        inner_row({{2, "BITOM"}, {9, "ABITOM"}, {22, "A GLOSS TO BE WIPED OUT"}, {46, "1"}}),
        inner_row({{2, "BITOM"}, {9, "BITOMBITOM"}, {22, "TWICE"}, {46, "2"}}),
        inner_row({{2, "BITOM"}, {9, "XBITOM4"}}),
        inner_row({{2, "BITOM"}, {9, "BITOMX5"}}),
    };
    EXPECT_EQ(page(screens[0]), first_page);
    EXPECT_EQ(screens[0].text(17, 2, 77), kBlank);
    EXPECT_EQ(screens[0].text(18, 2, 77), kPressAnyKey);
    EXPECT_EQ(screens[0].attributes(18).substr(2 * 32, 2), "47");

    // The next page starts on blanked rows, so nothing of the longer lines before shows.
    const std::vector<std::string> second_page = {
        inner_row({{2, "BITOM"}, {9, "BITOM6"}}),
        inner_row({{2, "BITOM"}, {9, "BITOM7"}}),
        kBlank,
        kBlank,
        kBlank,
    };
    EXPECT_EQ(page(screens[1]), second_page);
    for (int row = 12; row <= 16; ++row) {
        EXPECT_EQ(screens[1].text(row, 1, 1), "║");
        EXPECT_EQ(screens[1].text(row, 79, 1), "║");
        for (int col = 2; col <= 78; ++col)
            EXPECT_EQ(screens[1].cell(row, col).background, 4) << row << "," << col;
    }
    // The final wait draws no prompt of its own; the page's prompt is still there.
    EXPECT_EQ(screens[1].text(18, 2, 77), kPressAnyKey);

    EXPECT_EQ(page(screens[2]), second_page);
    EXPECT_EQ(screens[2].text(18, 2, 77), kPressAnyKeyToExit);
}

TEST_F(WindowSearchesTest, AFullPageTurnsOnlyWhenTheScanGoesOnAndStaysUntilANewLine) {
    const std::string five_sevens = "HEADING\nA.7\nB.7\nNOT.8\nC.7\nD.7\nE.7\n";
    struct Case {
        const char* name;
        std::string text;
        char method;
        std::string input;
        bool pause;       // "Press any key." and a key before the final screen
        bool sixth_line;  // F7 begins a second page
    } cases[] = {
        // The fifth line's LF lies before the end, so the number scan goes on and pauses.
        {"number, fifth line last", five_sevens, 'n', "7", true, false},
        {"number, fifth line without LF", five_sevens.substr(0, five_sevens.size() - 1), 'n', "7",
         false, false},
        {"number, a line after the fifth", five_sevens + "F.8\n", 'n', "7", true, false},
        {"number, a sixth line", five_sevens + "F.7\n", 'n', "7", true, true},
        // The string search pauses only before a sixth line.
        {"string, five lines", five_sevens, 'w', ".7", false, false},
        {"string, a sixth line", five_sevens + "F.7\n", 'w', ".7", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.text);
        search(c.method, c.input);
        // The string search waits once after its lines; the number search does not.
        const int waits = (c.pause ? 1 : 0) + (c.method == 'w' ? 1 : 0) + 1;
        const Screens screens = run_window(waits);
        ASSERT_EQ(screens.size(), static_cast<std::size_t>(waits));

        const int col = c.method == 'w' ? 6 : 3;
        auto shown = [&](const char* line) {
            return c.method == 'w' ? inner_row({{2, ".7"}, {col, line}}) : inner_row({{col, line}});
        };
        std::vector<std::string> lines;
        for (const char* line : {"A7", "B7", "C7", "D7", "E7"}) lines.push_back(shown(line));
        EXPECT_EQ(page(screens[0]), lines);
        EXPECT_EQ(screens[0].text(18, 2, 77), c.pause           ? kPressAnyKey
                                              : c.method == 'w' ? kBlank
                                                                : kPressAnyKeyToExit);
        // A full page stays after its key until a line of the next page is drawn, so the last
        // lines found are on the screen while "Press any key to exit." waits.
        std::vector<std::string> last_page = lines;
        if (c.sixth_line) last_page = {shown("F7"), kBlank, kBlank, kBlank, kBlank};
        for (std::size_t i = 1; i < screens.size(); ++i) {
            EXPECT_EQ(page(screens[i]), last_page) << "screen " << i;
        }
        EXPECT_EQ(screens.back().text(18, 2, 77), kPressAnyKeyToExit);
    }
}

TEST_F(WindowSearchesTest, NumberSearchFindsTheEntriesWhoseNumberReadsTheTypedOne) {
    load(
        "HEADING WITHOUT A FULL STOP\n"
        "ZERO\t.0\n"
        "NODIGITS\t.\n"
        "WORDS\t.NONE\n"
        "BLANKS. \t 42\n"
        "TABBED.\t42 MORE\n"
        "SIGNED.-42\n"
        "PLUS.+42\n"
        "SECOND.12.42\n");
    const std::string zero = inner_row({{3, "ZERO"}, {17, "0"}});
    const std::string nodigits = inner_row({{3, "NODIGITS"}});
    const std::string words = inner_row({{3, "WORDS"}, {17, "NONE"}});
    const std::string blanks = inner_row({{3, "BLANKS"}, {17, " 42"}});
    const std::string tabbed = inner_row({{3, "TABBED"}, {17, "42 MORE"}});
    struct Case {
        std::string input;
        std::vector<std::string> rows;  // from row 12
    } cases[] = {
        {"", {zero, nodigits, words}},  // an empty input reads 0, as do no digits
        {"abc", {zero, nodigits, words}},
        {"42", {blanks, tabbed, inner_row({{3, "PLUS+42"}})}},
        {" +65578", {blanks, tabbed, inner_row({{3, "PLUS+42"}})}},  // modulo 65,536
        {"-42", {inner_row({{3, "SIGNED-42"}})}},
        {"12", {inner_row({{3, "SECOND1242"}})}},  // a later full stop is hidden too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + c.input + "\"");
        search('n', c.input);
        const Screens screens = run_window(1);
        ASSERT_EQ(screens.size(), 1u);
        std::vector<std::string> rows = c.rows;
        rows.resize(5, kBlank);
        EXPECT_EQ(page(screens[0]), rows);
        EXPECT_EQ(screens[0].text(10, 2, 77),
                  inner_row({{3, "enter number for search: "}, {28, c.input}}));
    }

    search('n', "99");
    const Screens screens = run_window(1);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].text(16, 2, 77), inner_row({{32, "number not found"}}));
}

TEST_F(WindowSearchesTest, PlacesTheLineByItsColumnCounterAndClipsItInsideTheFrame) {
    const std::string letters29 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABC";
    const std::string long_line = std::string(100, 'Y');
    load("BITOM\tFIRE\t.194\nA\tB\tC\tD.5.X\n" + letters29 + "\tG\t.1\n" + long_line + ".3\n" +
         "LONG\t" + long_line + "\t.4\n");
    struct Case {
        char method;
        std::string input;
        std::string row;  // row 12, inside the frame
    } cases[] = {
        {'w', "BIT", inner_row({{2, "BIT"}, {7, "BITOM"}, {20, "FIRE"}, {44, "194"}})},
        {'w', "bit", inner_row({{2, "BIT"}, {7, "BITOM"}, {20, "FIRE"}, {44, "194"}})},
        {'n', "194", inner_row({{3, "BITOM"}, {17, "FIRE"}, {41, "194"}})},
        // Only two tab stops: the third TAB adds no space.
        {'n', "5", inner_row({{3, "A"}, {17, "B"}, {41, "CD5X"}})},
        // 29 typed characters move the line to column 33 and its stops to 46 and 70.
        {'w', letters29, inner_row({{2, letters29}, {33, letters29}, {70, "G1"}})},
        {'n', "3", inner_row({{3, std::string(76, 'Y')}})},
        {'w', "YYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
         inner_row({{2, std::string(29, 'Y')}, {33, std::string(46, 'Y')}})},
        {'n', "4", inner_row({{3, "LONG"}, {17, std::string(62, 'Y')}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.method) + " " + c.input);
        search(c.method, c.input);
        const Screens screens = run_window(c.method == 'w' ? 2 : 1);
        ASSERT_FALSE(screens.empty());
        EXPECT_EQ(screens[0].text(12, 2, 77), c.row);
        EXPECT_EQ(screens[0].text(12, 79, 1), "║") << "the frame is never drawn over";
        EXPECT_EQ(screens[0].attributes(12).substr(2 * 78, 2), "47");
        EXPECT_EQ(screens[0].text(12, 80, 1), " ");
        EXPECT_EQ(screens[0].attributes(12).substr(2 * 79, 2), "00") << "beyond the window";
    }
}

TEST_F(WindowSearchesTest, WithNoDictionaryNothingIsFound) {
    search('w', "bitom");
    Screens screens = run_window(2);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].text(13, 2, 77), inner_row({{12, "string BITOM not found"}}));
    EXPECT_EQ(screens[0].text(18, 2, 77), kBlank) << "the wait after it has no prompt";
    EXPECT_EQ(screens[0].attributes(13).substr(2 * 11, 2 * 6), "474747474747");

    search('n', "7");
    screens = run_window(1);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].text(16, 2, 77), inner_row({{32, "number not found"}}));
    EXPECT_EQ(screens[0].text(18, 2, 77), kPressAnyKeyToExit);
}

}  // namespace

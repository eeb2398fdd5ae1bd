// SPDX-License-Identifier: MIT
// Links read, refused and written back; the walk of each named link and its reading back. Run in
// the run directory, whose tablet file says which names carry a star.
#include "shell/screen_link.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/host/shared/journey_code.h"
#include "shell/link_journey.h"
#include "shell/open_link.h"
#include "shell/spelling_lists.h"

namespace {

// Two tests run over the same table, so a new row must hold both for reading and writing and for
// the walk. Many spellings of a link may share one fragment: no #, keys in lower case, tablet
// before square before list.
struct GoodLink {
    const char* text;
    const char* fragment;  // as the program writes it back
};

// Every named form; names in any case, values percent-encoded, a whole URL.
constexpr GoodLink kGoodLinks[] = {
    {"#tablet=water", "tablet=water"},
    {"tablet=AIR", "tablet=air"},
    {"https://example.org/veldran/index.html#tablet=earth&square=13,12",
     "tablet=earth&square=13,12"},
    {"#tablet=water&square=3%2C4&list=intelligence", "tablet=water&square=3,4&list=intelligence"},
    {"#tablet=water&list=senior3", "tablet=water&list=senior3"},
    {"#tablet=water&square=3,8&list=Spirit", "tablet=water&square=3,8&list=spirit"},
    {"#analyze=HCOMA", "analyze=HCOMA"},
    {"#analyze=two%20words%26%3C", "analyze=two%20words%26%3C"},
    {"#text=zacar", "text=zacar"},
    {"#number=121", "number=121"},
    {"#number=-7", "number=-7"},
    // Keys as people write them: in any order, in either case, percent-encoded.
    {"#square=3,4&tablet=water", "tablet=water&square=3,4"},
    {"#list=spirit&SQUARE=3%2C8&Tablet=water", "tablet=water&square=3,8&list=spirit"},
    {"#%74ablet=water", "tablet=water"},
    {"#TABLET=earth", "tablet=earth"},
    {"#ANALYZE=HCOMA", "analyze=HCOMA"},
    {"#%6Eumber=121", "number=121"},
};

// For example, #list=spirit&SQUARE=3%2C8&Tablet=water has its %2C decoded, its keys folded and its
// parts put in order. The word of analyze keeps its capitals and gets its blank, & and <
// percent-encoded again, while a square's comma stays plain.
TEST(ScreenLink, ReadsEveryNamedFormAndWritesItBack) {
    for (const auto& c : kGoodLinks) {
        const auto reading = shell::read_link(c.text);
        // Ends the test on a refusal, because the next lines dereference the link.
        ASSERT_TRUE(reading.link) << c.text << ": " << reading.refusal;
        EXPECT_EQ(shell::named_fragment(*reading.link), c.fragment);
        EXPECT_TRUE(shell::list_refusal(*reading.link).empty()) << c.text;
    }
}

// journey_of makes the steps that lead to the link's screen, and named_link_of finds the link
// again from those steps alone, so the two must change together. link_to_screen also gets only the
// walk, and must give the short named fragment where there is one.
TEST(ScreenLink, TheWalkOfANamedLinkReadsBackAsTheSameLink) {
    for (const auto& c : kGoodLinks) {
        const auto link = *shell::read_link(c.text).link;
        const auto named = shell::named_link_of(shell::journey_of(link));
        ASSERT_TRUE(named) << c.text;
        EXPECT_EQ(shell::named_fragment(*named), c.fragment);
        EXPECT_EQ(shell::link_to_screen(shell::journey_of(link), false).fragment, c.fragment);
    }
}

// The reason is just the clause that refusal_sentence puts into its sentence. The text is a
// std::string because some rows append a repeated letter to pass a limit.
struct BadLink {
    std::string text;
    const char* reason;
};

// Some rows sit one past a limit: v1. and 4,094 letters make 4,097 characters without the #, and
// 30 letters overrun the word field's 29. Repeats are found after decoding and without regard to
// case, so %53quare counts as a second square. An unknown key is refused without being quoted. A
// square that is no spirit square is refused even beside list=senior1, which needs no square.
TEST(ScreenLink, RefusesABadLinkWithASentence) {
    const BadLink cases[] = {
        {"#garbage", "it cannot be read"},
        {"#tablet=water&square=3,4&", "it cannot be read"},
        {"#tablet=water%2", "it cannot be read"},
        {"#v2.AAAA", "it was made by a version of veldran that this one does not know"},
        {"#v10.AAAA", "it was made by a version of veldran that this one does not know"},
        {"#v1AAAA", "it cannot be read"},
        {"#v1.AA=A", "its recorded journey cannot be read"},
        {"#v1." + std::string(4094, 'A'), "it is longer than 4,096 characters"},
        {"#tablet=wind", "there is no tablet wind"},
        {"#tablet=water&square=14,1",
         "WATER has no square 14,1: its rows count 1 to 13 and its columns 1 to 12"},
        {"#tablet=water&square=0,5",
         "WATER has no square 0,5: its rows count 1 to 13 and its columns 1 to 12"},
        {"#tablet=water&square=3", "its square is not a row and a column, such as 3,4"},
        {"#tablet=water&list=kerub", "the list of the Kerub needs a square"},
        {"#tablet=water&list=king", "there is no spelling list king"},
        {"#tablet=water&list=senior1&king=3",
         "it cannot be read: a tablet is named with its square and its list only"},
        {"#square=3,4", "it names no tablet"},
        {"#square=3,4&list=kerub", "it names no tablet"},
        {"#tablet=water&tablet=air", "it names its tablet twice"},
        {"#tablet=water&TABLET=air", "it names its tablet twice"},
        {"#square=3,4&tablet=water&%53quare=3,8", "it names its square twice"},
        {"#analyze=a&Analyze=b", "it names its analyze twice"},
        {"#%3Cb%3E=1&%3cb%3e=2", "it names one of its parts twice"},
        {"#tablet=water%", "it cannot be read"},
        {"#tab%2let=water", "it cannot be read"},
        // A square that is not a spirit square, with a list or none.
        {"#tablet=water&square=1,1",
         "square 1,1 of WATER is not a spirit square, so it has no Spirit"},
        {"#square=7,3&tablet=water",
         "square 7,3 of WATER is not a spirit square, so it has no Spirit"},
        {"#tablet=earth&square=9,4",
         "square 9,4 of EARTH is not a spirit square, so it has no Spirit"},
        {"#tablet=air&square=7,3&list=kerub",
         "square 7,3 of AIR is not a spirit square, so it has no Kerub"},
        {"#tablet=water&list=senior1&square=1,1",
         "square 1,1 of WATER is not a spirit square, so it has no Spirit"},
        {"#analyze=" + std::string(30, 'A'),
         "its word is longer than the 29 characters of the word field"},
        {"#analyze=", "it names no word"},
        {"#text=a%09b", "its word holds a character that cannot be typed"},
        {"#number=12a", "its number is not a number"},
        {"#text=zacar&number=1", "it names more than one screen"},
        {"#%3Cscript%3Ealert(1)%3C/script%3E=1", "it names no screen of veldran"},
        {"#<img src=x onerror=alert(1)>", "it names no screen of veldran"},
        {"#<b>bold</b>", "it cannot be read"},
        {"#", "it names no screen"},
    };
    for (const auto& c : cases) {
        const auto reading = shell::read_link(c.text);
        EXPECT_FALSE(reading.link) << c.text;
        // The message shows 40 characters at most, since one link is over 4,000 long.
        EXPECT_EQ(reading.refusal, shell::refusal_sentence(c.reason)) << c.text.substr(0, 40);
    }
    // The loop builds its expected text with refusal_sentence too, so this check alone pins the
    // words around the reason.
    EXPECT_EQ(shell::refusal_sentence("it cannot be read"),
              "The link was not followed: it cannot be read.");
}

// The star belongs to a list, not to its square: square 3,4 of WATER passes with list=intelligence
// among the good links, yet its Kerub is refused. A refused link must come with an empty journey,
// so that there are no steps to replay.
TEST(ScreenLink, AListMustBeOneWithAStar) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"#tablet=water&square=3,4&list=kerub",
         "the Kerub of square 3,4 of WATER has no star: it has no other spelling"},
        {"#tablet=water&list=senior1",
         "the Senior 1 (Mars) of WATER has no star: it has no other spelling"},
    };
    for (const auto& c : cases) {
        const auto opened = shell::open_link(c.text, nullptr);
        EXPECT_TRUE(opened.journey.empty()) << c.text;
        EXPECT_EQ(opened.refusal, shell::refusal_sentence(c.reason)) << c.text;
    }
}

TEST(ScreenLink, AnyOtherWalkIsOfferedInItsRecordedForm) {
    using platform::JourneyStep;
    auto journey = shell::journey_of(*shell::read_link("#tablet=fire&square=4,2").link);
    // A second click on the square: the same screen may differ from the named one's.
    journey.push_back(journey[journey.size() - 2]);
    // The same expression picks another step now that the vector is one longer: the first push
    // copied the last step but one, this one copies the old last step, so the pair is repeated in
    // order.
    journey.push_back(journey[journey.size() - 2]);
    EXPECT_FALSE(shell::named_link_of(journey));
    const auto link = shell::link_to_screen(journey, false);
    EXPECT_EQ(link.fragment, platform::encode_journey(journey));
    // The dereference applies to data(), so this compares the first step of the journey read back.
    EXPECT_EQ(*shell::read_link(link.fragment).link->journey.data(), journey.front());

    // A walk that is too long gets an empty fragment, not a shortened one, and the refusal states
    // the length it would have needed.
    const platform::Journey long_way(3000, JourneyStep::press(100, 100));
    EXPECT_TRUE(shell::link_to_screen(long_way, false).fragment.empty());
    EXPECT_EQ(shell::link_to_screen(long_way, false).refusal,
              "This screen has no link: the way to it needs 16,003 characters, more than the "
              "4,096 a link may have.");
    EXPECT_FALSE(shell::link_to_screen({}, true).refusal.empty());
}

// Commas part groups of three digits from the right: none up to 999, the first at 1000, two in
// 1234567.
TEST(ScreenLink, CountsInSentencesHaveTheirSeparators) {
    const struct {
        std::size_t count;
        const char* written;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {4096, "4,096"}, {1234567, "1,234,567"}};
    for (const auto& c : cases) EXPECT_EQ(shell::counted(c.count), c.written);
}

// Without a mouse a link that clicks is refused; one of keys alone is opened.
TEST(ScreenLink, WithoutAMouseALinkThatClicksIsRefused) {
    const char* refusal =
        "The link was not followed: it needs a mouse, and veldran runs without one.";
    EXPECT_EQ(shell::open_link("#tablet=water&square=3,4", nullptr, false).refusal, refusal);
    // A recorded link gets the same refusal as a named one.
    EXPECT_EQ(shell::open_link("#v1.AQ0cAQAScwJU9QID", nullptr, false).refusal, refusal);
    // The link refused above opens once the third argument grants a mouse, so nothing else in it
    // was at fault.
    EXPECT_TRUE(shell::open_link("#tablet=water&square=3,4", nullptr, true).refusal.empty());
    EXPECT_TRUE(shell::open_link("#tablet=water", nullptr, false).refusal.empty());
    EXPECT_TRUE(shell::open_link("#analyze=HCOMA", nullptr, false).refusal.empty());
}

}  // namespace

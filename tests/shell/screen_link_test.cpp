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
};

TEST(ScreenLink, ReadsEveryNamedFormAndWritesItBack) {
    for (const auto& c : kGoodLinks) {
        const auto reading = shell::read_link(c.text);
        ASSERT_TRUE(reading.link) << c.text << ": " << reading.refusal;
        EXPECT_EQ(shell::named_fragment(*reading.link), c.fragment);
        EXPECT_TRUE(shell::list_refusal(*reading.link).empty()) << c.text;
    }
}

TEST(ScreenLink, TheWalkOfANamedLinkReadsBackAsTheSameLink) {
    for (const auto& c : kGoodLinks) {
        const auto link = *shell::read_link(c.text).link;
        const auto named = shell::named_link_of(shell::journey_of(link));
        ASSERT_TRUE(named) << c.text;
        EXPECT_EQ(shell::named_fragment(*named), c.fragment);
        EXPECT_EQ(shell::link_to_screen(shell::journey_of(link), false).fragment, c.fragment);
    }
}

struct BadLink {
    std::string text;
    const char* reason;
};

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
        {"#tablet=water&list=senior1&square=3,4",
         "it cannot be read: a tablet is followed by its square, then its list"},
        {"#tablet=water&tablet=air", "it names its tablet twice"},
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
        EXPECT_EQ(reading.refusal, shell::refusal_sentence(c.reason)) << c.text.substr(0, 40);
    }
    EXPECT_EQ(shell::refusal_sentence("it cannot be read"),
              "The link was not followed: it cannot be read.");
}

TEST(ScreenLink, AListMustBeOneWithAStar) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"#tablet=water&square=3,4&list=kerub",
         "the Kerub of square 3,4 of WATER has no star: it has no other spelling"},
        {"#tablet=water&list=senior1",
         "the Senior 1 (Mars) of WATER has no star: it has no other spelling"},
        {"#tablet=water&square=1,1&list=spirit",
         "square 1,1 of WATER is not a spirit square, so it has no Spirit"},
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
    journey.push_back(journey[journey.size() - 2]);
    EXPECT_FALSE(shell::named_link_of(journey));
    const auto link = shell::link_to_screen(journey, false);
    EXPECT_EQ(link.fragment, platform::encode_journey(journey));
    EXPECT_EQ(*shell::read_link(link.fragment).link->journey.data(), journey.front());

    const platform::Journey long_way(3000, JourneyStep::press(100, 100));
    EXPECT_TRUE(shell::link_to_screen(long_way, false).fragment.empty());
    EXPECT_NE(shell::link_to_screen(long_way, false).refusal.find("more than the 4,096"),
              std::string::npos);
    EXPECT_FALSE(shell::link_to_screen({}, true).refusal.empty());
}

}  // namespace

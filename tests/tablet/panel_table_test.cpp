// SPDX-License-Identifier: MIT
// The spelling lists of the panel's table as links and clicks name them: every list's token reads
// back as the list, a click on its row asks for it, and tokens of no list are none.
#include "tablet/panel_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tablet::SpelledName;
using tablet::SpellingList;

// The tokens and names links use, written out on purpose: they are part of every link.
TEST(PanelTable, EveryListReadsBackFromItsTokenAndItsRow) {
    const struct {
        SpellingList list;
        const char* token;
        const char* name;
    } cases[] = {
        {{SpelledName::senior, 0}, "senior1", "Senior 1 (Mars)"},
        {{SpelledName::senior, 5}, "senior6", "Senior 6 (Saturn)"},
        {{SpelledName::kerub, 0}, "kerub", "Kerub"},
        {{SpelledName::intelligence, 0}, "intelligence", "intelligence"},
        {{SpelledName::control_force, 0}, "control", "control force"},
        {{SpelledName::spirit, 0}, "spirit", "Spirit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(tablet::list_token(c.list), c.token);
        EXPECT_EQ(tablet::list_of_token(c.token), c.list);
        EXPECT_EQ(tablet::list_name(c.list), c.name);
        EXPECT_EQ(tablet::list_at(tablet::list_panel_row(c.list)), c.list);
    }
}

TEST(PanelTable, TokensAndRowsOfNoListAreNone) {
    for (const char* token : {"", "senior", "senior0", "senior7", "senior10", "kerubs", "Kerub",
                              "archangel", "control-force"}) {
        EXPECT_EQ(tablet::list_of_token(token), std::nullopt) << token;
    }
    for (const char* key : {"tablet", "god", "archangel", "ruling-angel", "number-of-spirit"}) {
        EXPECT_EQ(tablet::list_at(tablet::panel_field(key).row), std::nullopt) << key;
    }
    EXPECT_EQ(tablet::list_at(tablet::kPanelNoteRow), std::nullopt);
}

}  // namespace

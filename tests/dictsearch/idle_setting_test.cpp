// SPDX-License-Identifier: MIT
// DICTSEARCH_IDLE_SECONDS as the program reads it: whole seconds or no limit, and nothing
// guessed from a value it does not understand.
#include "dictsearch/idle_setting.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(IdleSetting, TakesWholeSecondsAndRefusesEverythingElse) {
    struct Case {
        const char* value;
        std::optional<int> seconds;
    } cases[] = {
        {nullptr, 0},    {"", 0},
        {"0", 0},        {"600", 600},
        {"0600", 600},   {"2147483", dictsearch::kMaxIdleSeconds},
        {"2147484", {}}, {"99999999999999999999", {}},
        {"-1", {}},      {"+5", {}},
        {" 5", {}},      {"5 ", {}},
        {"1s", {}},      {"1.5", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dictsearch::parse_idle_seconds(c.value), c.seconds)
            << (c.value != nullptr ? c.value : "(unset)");
    }
}

}  // namespace

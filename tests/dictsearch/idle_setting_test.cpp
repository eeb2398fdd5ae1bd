// SPDX-License-Identifier: MIT
// DICTSEARCH_IDLE_SECONDS as the program reads it: whole seconds or no limit, and a value it does
// not understand taken as the shipped units' 600 seconds, never as no limit.
#include "dictsearch/idle_setting.h"

#include <gtest/gtest.h>

namespace {

TEST(IdleSetting, TakesWholeSecondsAndFallsBackTo600ForAnythingElse) {
    struct Case {
        const char* value;
        int seconds;
        bool refused;
    } cases[] = {
        {nullptr, 0, false},    {"", 600, true},
        {"  ", 600, true},      {"0", 0, false},
        {"1", 1, false},        {"00001", 1, false},
        {"600", 600, false},    {"2147483", dictsearch::kMaxIdleSeconds, false},
        {"2147484", 600, true}, {"99999999999999999999", 600, true},
        {"-1", 600, true},      {"+1", 600, true},
        {"1e3", 600, true},     {" 5", 600, true},
        {"5 ", 600, true},      {"5s", 600, true},
        {"0x10", 600, true},    {"1.5", 600, true},
    };
    for (const Case& c : cases) {
        const dictsearch::IdleSetting setting = dictsearch::idle_setting(c.value);
        const char* shown = c.value != nullptr ? c.value : "(unset)";
        EXPECT_EQ(setting.seconds, c.seconds) << shown;
        EXPECT_EQ(setting.refused, c.refused) << shown;
    }
}

}  // namespace

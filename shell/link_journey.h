// SPDX-License-Identifier: MIT
// Links and the journeys they stand for. A named link becomes the keys and clicks a user gives to
// reach its screen from a fresh start, taken from the program's own tables: the splash's key, the
// main menu's Alt letter and item letters, the tablet dialog's and the dictionary's buttons, the
// squares of the tablet picture and the rows of the information panel. The other way, a journey
// that is exactly such a walk gives its named link back, which the page offers before the
// recorded form.
#pragma once

#include <optional>
#include <string>

#include "platform/host/shared/journey.h"
#include "shell/screen_link.h"

namespace shell {

// The journey that opens `link`: a named link's walk, a recorded link's own journey.
platform::Journey journey_of(const ScreenLink& link);

// The named link whose walk `journey` is, step for step: the splash's key may be any key, a
// letter of a menu or dialog in either case, a click anywhere on its square or panel row, and a
// list only that of a starred name. Nothing for any other journey, whose screen may hold what
// earlier steps left (a number, a message, a sub-quadrant kept from another click).
std::optional<ScreenLink> named_link_of(const platform::Journey& journey);

struct LinkToScreen {
    std::string fragment;  // without '#'; empty when there is none
    std::string refusal;   // then why, as a sentence
};

// The link that reproduces the screen `journey` led to: the named form when there is one,
// otherwise the recorded form, unless that is longer than kLinkMaxCharacters. `lost` says the
// journey grew too long to be kept.
LinkToScreen link_to_screen(const platform::Journey& journey, bool lost);

}  // namespace shell

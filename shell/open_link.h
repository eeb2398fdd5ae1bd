// SPDX-License-Identifier: MIT
// Opening a link at start-up: the link read, its list checked against the tablet file, and its
// journey (a named link's walk, a recorded link's steps) handed to the host to replay before the
// first frame. A bad link is refused with a sentence and nothing of it is replayed. Used by the
// mains of the window and the page, and by the headless driver's `open` step.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/shared/journey.h"

namespace shell {

struct LinkToOpen {
    platform::Journey journey;
    std::string refusal;  // not empty for a bad link, whose journey is then empty
};

// Whether replaying `journey` from a fresh start ends the program (its "Exit program").
using EndsProgram = bool (*)(const platform::Journey& journey);

// Reads and checks `link` (a URL or its fragment). A recorded journey is put to `ends_program`
// when it is given; without it the host itself must watch the replay for the program's end.
LinkToOpen open_link(std::string_view link, EndsProgram ends_program);

}  // namespace shell

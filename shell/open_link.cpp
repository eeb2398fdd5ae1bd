// SPDX-License-Identifier: MIT
#include "shell/open_link.h"

#include <algorithm>

#include "shell/link_journey.h"
#include "shell/screen_link.h"
#include "shell/spelling_lists.h"

namespace shell {

// Turns a link into a journey to replay, or into a sentence that refuses it. The checks run in
// order, and the first to fail returns an empty journey: reading, the list, the need for a mouse,
// and last the trial run of a recorded journey.
std::string key_not_taken_refusal(std::size_t step) {
    return refusal_sentence("the key of step " + counted(step) +
                            " of its journey is not taken where it comes");
}

LinkToOpen open_link(std::string_view link, TryJourney try_journey, bool mouse) {
    const LinkReading reading = read_link(link);
    if (!reading.link) return {{}, reading.refusal};
    if (const std::string why = list_refusal(*reading.link); !why.empty())
        return {{}, refusal_sentence(why)};
    platform::Journey journey = journey_of(*reading.link);
    // A step that is not a key is a mouse step, so one is enough to need a mouse.
    const bool clicks = std::any_of(journey.begin(), journey.end(), [](const auto& step) {
        return step.kind != platform::JourneyStep::Kind::key;
    });
    if (clicks && !mouse) {
        return {{}, refusal_sentence("it needs a mouse, and veldran runs without one")};
    }
    // A named link's journey is built from the program's own menus and needs no trial.
    if (reading.link->form != ScreenLink::Form::recorded || try_journey == nullptr)
        return {std::move(journey), {}};
    const JourneyTrial trial = try_journey(journey, mouse);
    switch (trial.end) {
        case JourneyTrial::End::screen_reached:
            return {std::move(journey), {}};
        case JourneyTrial::End::program_ended:
            return {{}, refusal_sentence("its journey ends the program")};
        case JourneyTrial::End::key_not_taken:
            break;
    }
    // Reached only when a key was not taken, the one end for which trial.step has a meaning.
    return {{}, key_not_taken_refusal(trial.step)};
}

}  // namespace shell

// SPDX-License-Identifier: MIT
#include "shell/open_link.h"

#include "shell/link_journey.h"
#include "shell/screen_link.h"
#include "shell/spelling_lists.h"

namespace shell {

LinkToOpen open_link(std::string_view link, EndsProgram ends_program) {
    const LinkReading reading = read_link(link);
    if (!reading.link) return {{}, reading.refusal};
    if (const std::string why = list_refusal(*reading.link); !why.empty())
        return {{}, refusal_sentence(why)};
    platform::Journey journey = journey_of(*reading.link);
    if (reading.link->form == ScreenLink::Form::recorded && ends_program != nullptr &&
        ends_program(journey)) {
        return {{}, refusal_sentence("its journey ends the program")};
    }
    return {std::move(journey), {}};
}

}  // namespace shell

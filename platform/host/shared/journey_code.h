// SPDX-License-Identifier: MIT
// The recorded form of a journey in a link: "v1." and the journey's steps as bytes, written in
// the URL-safe base-64 alphabet (A-Z a-z 0-9 - _, no padding), so that a link carries it with no
// escaping. A typed character is one byte; any other key, a press and a release elsewhere than
// their press are a tag byte and two or three bytes more; a release where its press was is its
// tag alone. A click is so about seven characters, a typed letter one or two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/shared/journey.h"

namespace platform {

constexpr std::string_view kJourneyCodePrefix = "v1.";

// "v1." and the code of `journey`.
std::string encode_journey(const Journey& journey);

// The journey of the code after "v1."; nothing when it is not one that encode_journey writes
// (a character outside the alphabet, a step cut short, an unknown tag, a pixel off the screen).
std::optional<Journey> decode_journey(std::string_view code);

}  // namespace platform

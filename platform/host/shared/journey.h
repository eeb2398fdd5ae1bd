// SPDX-License-Identifier: MIT
// A journey: what the program accepted from its keyboard BIOS and its mouse driver since the
// start, in order. Keys as the program took them out of the buffer, and the left button's
// presses and releases with the pointer where each was reported. The pointer's moves between
// them are left out: every loop of the program acts only on a press and on the release that
// follows it. Made by the journey recorder, carried by a link, replayed by the replay feeder.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct JourneyStep {
    enum class Kind : std::uint8_t { key, press, release };
    Kind kind = Kind::key;
    std::uint16_t key_word = 0;  // key
    std::int16_t x = 0, y = 0;   // press and release: the pixel the pointer was on

    static JourneyStep key(std::uint16_t word) { return {Kind::key, word, 0, 0}; }
    static JourneyStep press(int x, int y) { return {Kind::press, 0, pixel(x), pixel(y)}; }
    static JourneyStep release(int x, int y) { return {Kind::release, 0, pixel(x), pixel(y)}; }

    friend bool operator==(const JourneyStep&, const JourneyStep&) = default;

private:
    static std::int16_t pixel(int v) { return static_cast<std::int16_t>(v); }
};

using Journey = std::vector<JourneyStep>;

}  // namespace platform

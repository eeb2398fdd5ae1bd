// SPDX-License-Identifier: MIT
// What the steps of the dialogue share: the dictionary text, the line buffer a search is typed
// into, and what follows a step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dictsearch {

constexpr std::size_t kDictionaryBytes = 40000;  // text bytes used from eno_sa.dic
constexpr std::size_t kSearchLineChars = 255;    // characters of a typed search text

struct Dictionary {
    const char* text;  // `length` bytes, followed by a NUL
    std::uint16_t length;
};

// A typed search text or number: at most kSearchLineChars characters and a NUL.
using SearchLine = std::array<char, kSearchLineChars + 1>;

// What comes after a step of the dialogue: the command list again, or the end of the program
// because input has ended while a key was awaited.
enum class Next { commands, end };

}  // namespace dictsearch

// SPDX-License-Identifier: MIT
// The dictionary text the searches read: the loaded bytes of the dictionary file and their count.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dictsearch {

constexpr std::size_t kDictionaryBytes = 40000;  // text bytes used from eno_sa.dic

struct Dictionary {
    const char* text;  // `length` bytes, followed by a NUL
    std::uint16_t length;
};

}  // namespace dictsearch

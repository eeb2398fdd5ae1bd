// SPDX-License-Identifier: MIT
// The fixed table of 26 letter values.
#include "gematria/letter_value.h"

#include <array>

namespace gematria {

namespace {

constexpr std::array<std::int16_t, 26> kLetterValues = {
    6,    // a
    5,    // b
    300,  // c
    4,    // d
    10,   // e
    3,    // f
    8,    // g
    1,    // h
    60,   // i
    60,   // j
    300,  // k
    8,    // l
    90,   // m
    50,   // n
    30,   // o
    9,    // p
    40,   // q
    100,  // r
    7,    // s
    9,    // t
    70,   // u
    70,   // v
    70,   // w
    400,  // x
    60,   // y
    9,    // z
};

}  // namespace

std::int16_t letter_value(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte + 32);
    if (byte >= 'a' && byte <= 'z') return kLetterValues[byte - 'a'];
    return 0;
}

}  // namespace gematria

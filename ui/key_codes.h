// SPDX-License-Identifier: MIT
// Key codes as the program compares them: a character key gives its character code 1-255; a key
// the BIOS reports with character code 0 gives 256 + its scan code.
#pragma once

#include <cstdint>

namespace ui {

using KeyCode = std::uint16_t;

constexpr KeyCode kKeyBackspace = 8;
constexpr KeyCode kKeyTab = 9;
constexpr KeyCode kKeyEnter = 13;
constexpr KeyCode kKeyEscape = 27;
constexpr KeyCode kKeyF1 = 315;
constexpr KeyCode kKeyHome = 327;
constexpr KeyCode kKeyUp = 328;
constexpr KeyCode kKeyLeft = 331;
constexpr KeyCode kKeyRight = 333;
constexpr KeyCode kKeyDown = 336;

// The key code of a BIOS key word.
constexpr KeyCode key_code(std::uint16_t key_word) {
    const std::uint8_t character = key_word & 0xFF;
    return character != 0 ? character : static_cast<KeyCode>(256 + (key_word >> 8));
}

// The upper-case letter of an Alt+letter code (272-281, 286-294, 300-306), or 0 for any other
// code: the three letter rows of the keyboard indexed by scan code.
constexpr char alt_letter(KeyCode code) {
    constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    constexpr int kFirstScan[] = {16, 30, 44};
    constexpr int kLength[] = {10, 9, 7};
    if (code < 256) return 0;
    const int scan = code - 256;
    for (int row = 0; row < 3; ++row) {
        if (scan >= kFirstScan[row] && scan < kFirstScan[row] + kLength[row]) {
            return kRows[row][scan - kFirstScan[row]];
        }
    }
    return 0;
}

}  // namespace ui

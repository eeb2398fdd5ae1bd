// SPDX-License-Identifier: MIT
// The width of the message line on row 24: the tablet engine clears it with 27 blanks centred on
// column 40, so every message of the program's own is at most this long and is wiped whole.
#pragma once

#include <cstddef>

namespace tablet {

constexpr std::size_t kMessageWidth = 27;

}  // namespace tablet

// SPDX-License-Identifier: MIT
// A number shown right-aligned in a fixed-width screen field. The word-analysis window shows the
// word value in it, the tablet information panel the Number of Spirit.
#pragma once

#include <cstdint>

#include "ui/text_attr.h"

namespace gematria {

// The widest field: one more than a screen row, as callers may ask for.
constexpr int kMaxFieldWidth = 81;

// Draws a field of exactly `width` cells (1 to kMaxFieldWidth) at (row, col) in `attr`: `value`
// in decimal, right-aligned with leading blanks; all blanks when `value` is 0 (a zero is never
// shown as a digit); `width` asterisks when the number has more digits than the field. Since the
// field always covers its cells, it wipes out the number shown there before. A width below 1
// draws nothing; one above kMaxFieldWidth is taken as kMaxFieldWidth.
void show_number(int row, int col, int width, ui::TextAttr attr, std::uint32_t value);

}  // namespace gematria

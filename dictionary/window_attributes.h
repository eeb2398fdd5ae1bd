// SPDX-License-Identifier: MIT
// The two colour attributes of the dictionary window: its texts, frame and background, and its
// entry fields. Shared by the window and its two searches.
#pragma once

#include "ui/text_attr.h"

namespace dictionary {

constexpr ui::TextAttr kWindowText = 0x0407;  // light grey on red
constexpr ui::TextAttr kInputText = 0x040E;   // yellow on red

}  // namespace dictionary

// SPDX-License-Identifier: MIT
// The colours of the program's main screen: the word its menu bar, drop-downs and dialogs are
// drawn in once the splash has gone (black on light red), and the word of the title and of the
// tablet dialog (white on light red). The palette is the one the splash picture sets.
#pragma once

#include "ui/text_attr.h"

namespace shell {

constexpr ui::TextAttr kMainScreenColours = ui::make_attr(0x0C, 0x00);
constexpr ui::TextAttr kTitleColours = ui::make_attr(0x0C, 0x0F);

}  // namespace shell

// SPDX-License-Identifier: MIT
// Box frames of code-page-437 line characters on a rectangle's border cells.
#pragma once

#include "ui/text_attr.h"

namespace ui {

constexpr int kFrameSingle = 0;
constexpr int kFrameDouble = 1;

// Style 0 draws a single line, any other style a double line. The interior is not touched.
void draw_frame(int row1, int col1, int row2, int col2, TextAttr attr, int style);

}  // namespace ui

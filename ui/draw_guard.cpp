// SPDX-License-Identifier: MIT
#include "ui/draw_guard.h"

#include "ui/mouse.h"
#include "ui/text_cursor.h"

namespace ui::detail {

// Ties the hiding to a scope, so an early return from a drawing function still restores both.
DrawGuard::DrawGuard() {
    Mouse::hide();
    text_cursor_hide();
}

DrawGuard::~DrawGuard() {
    text_cursor_show();
    Mouse::show();
}

}  // namespace ui::detail

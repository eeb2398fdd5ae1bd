// SPDX-License-Identifier: MIT
// Every drawing operation hides the mouse pointer and then the text cursor around itself, and
// shows them again in reverse order. Both nest, so operations combine freely and neither saved
// image is ever painted over.
#pragma once

namespace ui::detail {

class DrawGuard {
public:
    DrawGuard();
    ~DrawGuard();
    DrawGuard(const DrawGuard&) = delete;
    DrawGuard& operator=(const DrawGuard&) = delete;
};

}  // namespace ui::detail

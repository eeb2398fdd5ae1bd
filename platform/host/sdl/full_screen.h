// SPDX-License-Identifier: MIT
// Full screen and back for the window host's Alt+Enter. Under a window manager that offers full
// screen, the window asks it. A bare X server has nobody to act on that request, yet SDL would
// take the window for full screen and draw at the display's size inside the unchanged window; so
// there the window itself takes the display's whole area and later gives it back. Either way the
// renderer's 4:3 logical size fits the frame to what the window really covers.
#pragma once

#include <SDL.h>

namespace platform::sdl {

class FullScreen {
public:
    // From the window to full screen, or back.
    void toggle(SDL_Window* window);

private:
    enum class State { windowed, by_window_manager, by_window };

    State state_ = State::windowed;
    SDL_Rect windowed_{};  // where the window was before it took the display itself
};

}  // namespace platform::sdl

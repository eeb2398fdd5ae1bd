// SPDX-License-Identifier: MIT
#include "platform/host/sdl/window_keys.h"

#include <cstdlib>
#include <ctime>

#include "platform/host/shared/cell_decoder.h"
#include "platform/host/shared/screen_text.h"
#include "platform/host/shared/screenshot_file.h"

namespace platform::sdl {

namespace {

// How long a message stays in the title.
constexpr Uint32 kMessageMs = 4000;

enum class WindowKey { none, copy, paste, screenshot };

// F12 is tested before the modifiers and so counts with any of them held. The others need Shift
// and no Alt, and Insert must come without Ctrl.
WindowKey window_key(const SDL_Keysym& keysym) {
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
    const bool alt = (keysym.mod & KMOD_ALT) != 0;
    if (keysym.sym == SDLK_F12) return WindowKey::screenshot;
    if (alt || !shift) return WindowKey::none;
    if (ctrl && keysym.sym == SDLK_c) return WindowKey::copy;
    if (ctrl && keysym.sym == SDLK_v) return WindowKey::paste;
    if (!ctrl && keysym.sym == SDLK_INSERT) return WindowKey::paste;
    return WindowKey::none;
}

}  // namespace

bool WindowKeys::key_down(SDL_Window* window, const SDL_KeyboardEvent& key) {
    const WindowKey which = window_key(key.keysym);
    if (which == WindowKey::none) return false;
    // Still true for a repeat: with false, a held Ctrl+Shift+C would be passed on as a key for the
    // program.
    if (key.repeat || window == nullptr) return true;
    switch (which) {
        case WindowKey::copy:
            copy_screen(window);
            break;
        case WindowKey::paste:
            paste();
            break;
        case WindowKey::screenshot:
            save_screenshot(window);
            break;
        case WindowKey::none:
            break;
    }
    return true;
}

void WindowKeys::poll(SDL_Window* window) {
    // A non-empty title_ is also the sign that a message is showing. The unsigned subtraction
    // keeps the elapsed time right when the 32-bit tick count wraps.
    if (!title_.empty() && SDL_GetTicks() - message_since_ >= kMessageMs) {
        if (window != nullptr) SDL_SetWindowTitle(window, title_.c_str());
        title_.clear();
    }
    paste_.feed(pc_.keyboard());
}

void WindowKeys::copy_screen(SDL_Window* window) {
    const std::string text = screen_text(DecodedScreen(pc_.ega()));
    // SDL returns 0 on success and a negative number on failure.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        show(window, std::string("cannot copy the screen: ") + SDL_GetError());
        return;
    }
    show(window, "the screen is copied as text");
}

void WindowKeys::paste() {
    if (!SDL_HasClipboardText()) return;
    // SDL allocates this string and the caller owns it, hence the SDL_free below once the text has
    // been added.
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return;
    paste_.add(text);
    SDL_free(text);
    // Typing starts at once; keys that find no room are left for later polls.
    paste_.feed(pc_.keyboard());
}

void WindowKeys::save_screenshot(SDL_Window* window) {
    const std::string folder =
        screenshot_folder(std::getenv("XDG_PICTURES_DIR"), std::getenv("HOME"));
    // The platform:: prefix is needed because the member function of the same name hides the free
    // one.
    const ScreenshotResult result =
        platform::save_screenshot(pc_.ega(), folder, std::time(nullptr));
    show(window, result.saved ? "screenshot saved as " + result.path : result.error);
}

void WindowKeys::show(SDL_Window* window, const std::string& message) {
    // The title is saved only when no message is showing. Otherwise a second message inside the
    // four seconds would save the first one as the window's title. The second message restarts the
    // clock and gets its full time.
    if (title_.empty()) title_ = SDL_GetWindowTitle(window);
    SDL_SetWindowTitle(window, (title_ + ": " + message).c_str());
    message_since_ = SDL_GetTicks();
}

}  // namespace platform::sdl

// SPDX-License-Identifier: MIT
#include "platform/host/sdl/full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace platform::sdl {

namespace {

int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// The window property `property` as a list of 32-bit items of `type`; empty when it is not set.
// The caller frees a non-null result with XFree.
unsigned long* x_property(Display* display, Window window, Atom property, Atom type,
                          unsigned long& count) {
    Atom actual = None;
    int format = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    count = 0;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format,
                           &count, &after, &data) != Success ||
        actual != type || format != 32 || data == nullptr) {
        if (data != nullptr) XFree(data);
        count = 0;
        return nullptr;
    }
    return reinterpret_cast<unsigned long*>(data);
}

// Whether a window manager runs that takes full-screen requests: the root window names a
// supporting window that names itself (a manager that has gone leaves the root's entry behind,
// pointing at a window that no longer exists), and the manager lists the full-screen state.
bool manager_offers_full_screen(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    unsigned long count = 0;
    unsigned long* named = x_property(display, root, check, XA_WINDOW, count);
    if (named == nullptr) return false;
    const Window manager = count == 1 ? static_cast<Window>(named[0]) : None;
    XFree(named);
    if (manager == None) return false;

    XSync(display, False);
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(ignore_x_error);
    unsigned long* itself = x_property(display, manager, check, XA_WINDOW, count);
    XSync(display, False);
    XSetErrorHandler(previous);
    const bool alive = itself != nullptr && count == 1 && itself[0] == manager;
    if (itself != nullptr) XFree(itself);
    if (!alive) return false;

    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom full_screen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    unsigned long* states = x_property(display, root, supported, XA_ATOM, count);
    bool offered = false;
    for (unsigned long i = 0; i < count && states != nullptr; ++i)
        offered = offered || static_cast<Atom>(states[i]) == full_screen;
    if (states != nullptr) XFree(states);
    return offered;
}

// Outside X11 (Wayland, for one) there is always a compositor to ask.
bool ask_window_manager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    return manager_offers_full_screen(info.info.x11.display);
}

}  // namespace

void FullScreen::toggle(SDL_Window* window) {
    switch (state_) {
        case State::windowed: {
            if (ask_window_manager(window)) {
                SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
                state_ = State::by_window_manager;
                return;
            }
            SDL_Rect display{};
            if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
            SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
            state_ = State::by_window;
            return;
        }
        case State::by_window_manager:
            SDL_SetWindowFullscreen(window, 0);
            break;
        case State::by_window:
            SDL_SetWindowSize(window, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
            SDL_SetWindowBordered(window, SDL_TRUE);
            break;
    }
    state_ = State::windowed;
}

}  // namespace platform::sdl

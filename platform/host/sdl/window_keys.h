// SPDX-License-Identifier: MIT
// The window's own keys, which the window host keeps for itself and never hands to the program:
// Ctrl+Shift+C copies the screen as text to the clipboard, Ctrl+Shift+V and Shift+Insert paste
// the clipboard as typed keys, F12 saves a screenshot. What they did shows in the window's title
// for a few seconds.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/host/shared/paste_keys.h"
#include "platform/pc.h"

namespace platform::sdl {

class WindowKeys {
public:
    explicit WindowKeys(Pc& pc) : pc_(pc) {}

    // Called with every key-down event before it is mapped for the program; true when it was one
    // of the window's keys (then done, and not for the program). A held key acts once.
    bool key_down(SDL_Window* window, const SDL_KeyboardEvent& key);

    // A key word for the program: into the keyboard buffer, or behind a paste still being typed.
    void type(std::uint16_t key_word) { paste_.type(pc_.keyboard(), key_word); }

    // Called at every poll of the host, before it decides whether to wait: moves pasted keys into
    // the keyboard buffer while it has room (keys still to come mean a full buffer, so the poll
    // treats them as the keys waiting there), and puts the title back once a message has been
    // shown long enough.
    void poll(SDL_Window* window);

private:
    void copy_screen(SDL_Window* window);
    void paste();
    void save_screenshot(SDL_Window* window);
    void show(SDL_Window* window, const std::string& message);

    Pc& pc_;
    PasteFeeder paste_;
    std::string title_;         // the window's own title, while a message replaces it
    Uint32 message_since_ = 0;  // when the message went up
};

}  // namespace platform::sdl

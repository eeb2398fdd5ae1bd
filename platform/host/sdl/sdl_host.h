// SPDX-License-Identifier: MIT
// The window host: shows the emulated PC's displayed page in a resizable SDL2 window at 4:3
// aspect, turns host keys into BIOS key words and the host pointer into mouse-driver state, and
// draws the pointer over the frame while the driver shows it. It presents only when something
// changed, at most once a display refresh, and when a poll finds nothing new it waits for the
// next host event for a few milliseconds instead of spinning, unless the program has keys
// waiting to take (see input_wait.h). Closing the window ends the program with status 0;
// Alt+Enter toggles full screen, with a window manager or without one (full_screen.h). The
// window's other keys of its own (copy, paste, screenshot) are in window_keys.h.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/host/shared/journey.h"
#include "platform/pc.h"

namespace platform::sdl {

class SdlHost final : public Host {
public:
    // Opens the window, or gives nothing and an error message when no real display can be had
    // (SDL's offscreen and dummy drivers are refused: the window would be invisible).
    // With no display named (neither DISPLAY nor WAYLAND_DISPLAY set, and no video driver chosen)
    // the error is kNoDisplay, found before the video library starts and adds messages of its own.
    static std::unique_ptr<SdlHost> open(Pc& pc, std::string& error);
    static constexpr const char* kNoDisplay = "cannot open a window: no display";
    ~SdlHost() override;

    // Replays `journey` from the program's start, before anything is presented (a link's
    // journey); the window's own input waits until it is used up.
    void replay(const Journey& journey);

    void poll(Poll kind) override;
    void key_taken(std::uint16_t key_word) override;
    void video_mode_changed(std::uint8_t mode) override;

    struct Impl;

private:
    explicit SdlHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl

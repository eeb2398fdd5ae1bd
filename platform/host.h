// SPDX-License-Identifier: MIT
// The seam between the emulated PC and the outside world, as the PC defines it: what a host gives
// the PC. A host makes the PC visible and feeds it input; the PC calls it from its input calls (key
// waiting, read key, mouse status), so every modal loop of a program keeps the host alive without
// knowing it exists. The hosts live above the PC (platform/host/) and include this; the PC never
// includes a host.
#pragma once

#include <cstdint>

namespace platform {

class Host {
public:
    enum class Poll : std::uint8_t { key_check, key_read, mouse };

    virtual ~Host() = default;

    // Called at every input poll of the PC. The host feeds what input it has into the PC's
    // keyboard buffer and mouse driver and presents the frame when it changed; when it has
    // nothing new it may wait briefly for input, so a program that polls without pause does not
    // spin.
    virtual void poll(Poll kind) = 0;

    // A key word was taken out of the keyboard buffer by the program.
    virtual void key_taken(std::uint16_t /*key_word*/) {}

    // The program was given the mouse's buttons and position (a mouse status, after its poll).
    virtual void mouse_reported(std::uint16_t /*buttons*/, int /*x*/, int /*y*/) {}

    // The video BIOS switched modes (the program leaves mode 10h for mode 3 at exit).
    virtual void video_mode_changed(std::uint8_t /*mode*/) {}
};

// The PC's socket for its host: the BIOS parts call the host through it, and it does nothing while
// no host is attached.
class HostLink {
public:
    void attach(Host* host) { host_ = host; }

    void poll(Host::Poll kind) const {
        if (host_ != nullptr) host_->poll(kind);
    }
    void key_taken(std::uint16_t key_word) const {
        if (host_ != nullptr) host_->key_taken(key_word);
    }
    void mouse_reported(std::uint16_t buttons, int x, int y) const {
        if (host_ != nullptr) host_->mouse_reported(buttons, x, y);
    }
    void video_mode_changed(std::uint8_t mode) const {
        if (host_ != nullptr) host_->video_mode_changed(mode);
    }

private:
    Host* host_ = nullptr;
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// The emulated PC: one EGA adapter, video BIOS, mouse driver and keyboard BIOS, and the host that
// shows it and feeds it input. The programs reach it through pc(); it is made on first use and
// outlives every object of the programs.
#pragma once

#include "platform/ega_adapter.h"
#include "platform/host.h"
#include "platform/keyboard_bios.h"
#include "platform/mouse_driver.h"
#include "platform/video_bios.h"

namespace platform {

class Pc {
public:
    Pc();
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    // Power-on state of every piece; the host stays attached.
    void power_on();

    EgaAdapter& ega() { return ega_; }
    VideoBios& video_bios() { return video_bios_; }
    MouseDriver& mouse_driver() { return mouse_driver_; }
    KeyboardBios& keyboard() { return keyboard_; }

    void attach_host(Host* host) { host_.attach(host); }

private:
    // First, so that the BIOS parts made after it can hold it.
    HostLink host_;
    EgaAdapter ega_;
    VideoBios video_bios_;
    MouseDriver mouse_driver_;
    KeyboardBios keyboard_;
};

Pc& pc();

}  // namespace platform

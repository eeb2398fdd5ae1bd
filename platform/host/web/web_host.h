// The web host: shows the emulated PC's displayed page in the page's <canvas id="screen">, whose
// backing store is the 640x350 frame (the page's style shows it at 4:3), turns browser keys into
// BIOS key words and the browser pointer into mouse-driver state, and moves the page's pointer
// overlay while the driver shows the pointer. Only damaged lines are drawn, and only when the
// program is about to wait. The program's blocking loops run under Asyncify: a poll never waits
// while a key is queued in the keyboard buffer; otherwise, unless a mouse poll has pointer news
// to report, it yields to the browser until the next input event (a quarter second at most), so
// the page stays alive and an idle page costs almost nothing. Emscripten builds only.
#pragma once

#include <cstdint>

#include "platform/host/host.h"
#include "platform/pc.h"

namespace platform::web {

class WebHost final : public Host {
public:
    // Takes over the page's canvas and starts listening to its keys and the pointer.
    explicit WebHost(Pc& pc);
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;
    ~WebHost() override;

    void poll(Poll kind) override;
    void video_mode_changed(std::uint8_t mode) override;

    // Called by the page's event callbacks.
    void key_down(std::uint16_t key_word);
    void pointer(int frame_x, int frame_y, std::uint16_t buttons);

private:
    void present();

    Pc& pc_;
    // A pointer or button change that no mouse poll has reported yet: the mouse poll that comes
    // after it does not wait, so the program sees every press before the release can follow.
    bool pointer_news_ = false;
    int border_ = -1;  // the colour the page's background shows, or -1 before the first frame
    bool screen_on_ = true;
};

}  // namespace platform::web

// SPDX-License-Identifier: MIT
// The web host: shows the emulated PC's displayed page in the page's <canvas id="screen">, whose
// backing store is the 640x350 frame (the page's style shows it at 4:3), turns browser keys into
// BIOS key words and the browser pointer into mouse-driver state, and moves the page's pointer
// overlay while the driver shows the pointer. Only damaged lines are drawn, and only when the
// program is about to wait. The program's blocking loops run under Asyncify: a poll does not
// wait while the program has keys queued to take (the window host's rule, input_wait.h);
// otherwise, unless a mouse poll has pointer news to report, it yields to the browser until the
// next input event (a quarter second at most), so the page stays alive and an idle page costs
// almost nothing. The page's own keys copy the screen as text and paste through the browser's
// clipboard, and save a screenshot as a download, as the window's do. A tap on the screen and a
// named control of the page are left clicks at a frame pixel, the page's key strip and keyboard
// field type keys, the screen's text goes to a region of the page for screen readers (a few times
// a second at most), and the program's places a click acts on (which the shell reads) go to the
// page for its named controls and what a screen reader is told. A link's journey is replayed
// before the first frame is drawn, and every key and click the program accepts is recorded, for
// the page's "Link to this screen" and for its coming back after a reload. Emscripten builds only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/host/shared/input_wait.h"
#include "platform/host/shared/journey_recorder.h"
#include "platform/host/shared/paste_keys.h"
#include "platform/host/shared/replay_feeder.h"
#include "platform/host/web/browser_keys.h"
#include "platform/pc.h"

namespace platform::web {

class WebHost final : public Host {
public:
    // Takes over the page's canvas and starts listening to its keys and the pointer.
    explicit WebHost(Pc& pc);
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;
    ~WebHost() override;

    // The link to the screen a journey led to, for the page's control: "#" and the fragment,
    // or "!" and the sentence that says why there is none (`lost`: the journey was too long).
    using LinkMaker = std::function<std::string(const Journey& journey, bool lost)>;
    void set_link_maker(LinkMaker maker) { link_maker_ = std::move(maker); }

    // Replays `journey` from the program's start; nothing is drawn until it is used up. When the
    // program does not take one of its keys, the page is told `refusal` of that step (counted
    // from 1) and starts again at the splash; nothing of the journey's screen is drawn.
    using ReplayRefusal = std::function<std::string(std::size_t step)>;
    void replay(const Journey& journey, ReplayRefusal refusal);
    // Tells the page why the link it gave was not followed.
    void link_refused(const std::string& sentence);

    // For the page: the link to the screen now (see LinkMaker), and the journey in its recorded
    // form, empty when it grew too long, which the page keeps for a reload.
    std::string screen_link() const;
    std::string journey_code() const;

    void poll(Poll kind) override;
    void key_taken(std::uint16_t key_word) override;
    void mouse_reported(std::uint16_t buttons, int x, int y) override;
    void video_mode_changed(std::uint8_t mode) override;

    // Called by the page's event callbacks.
    void key_down(std::uint16_t key_word);
    void pointer(int frame_x, int frame_y, std::uint16_t buttons);
    // A left click at a frame pixel (a tap, a named control): the press, and its release at the
    // next mouse poll, as a mouse's would come.
    void click(int frame_x, int frame_y);
    // The page's own keys (copy, paste, screenshot); false when the browser is to do the paste
    // itself and hand it to the page.
    bool page_key_down(PageKey key);

    // Where the page's named controls come from: the program's places a click acts on, as text
    // (the page's script reads its lines), asked for whenever the frame is presented.
    using PlacesText = std::string (*)();
    void set_places_text(PlacesText places_text) { places_text_ = places_text; }

    // Called by the page with the clipboard's text: room for it, then the text is there.
    char* paste_buffer(int size_bytes);
    void paste_ready();

private:
    void present();
    // Hands the page the screen's text (and whether a picture shows) for its screen-reader
    // region, when the frame changed and the last update is old enough.
    void update_screen_text();

    Pc& pc_;
    // A pointer or button change that no mouse poll has reported yet: the mouse poll that comes
    // after it does not wait, so the program sees every press before the release can follow.
    bool pointer_news_ = false;
    bool release_due_ = false;  // a click's press is in, its release not yet
    PasteFeeder paste_;
    std::string paste_text_;
    bool paste_reading_ = false;            // the page is reading the clipboard for a paste
    std::vector<std::uint16_t> held_keys_;  // keys typed meanwhile
    InputWait input_wait_;
    int border_ = -1;  // the colour the page's background shows, or -1 before the first frame
    bool screen_on_ = true;
    bool text_stale_ = true;         // the frame changed since the page last got its text
    double text_updated_ms_ = -1e9;  // when it did
    PlacesText places_text_ = nullptr;
    std::string places_shown_;  // the places the page has
    JourneyRecorder recorder_;
    std::size_t steps_told_ = 0;  // the recorder's count when the page last heard of a step
    ReplayFeeder replay_;
    bool replaying_ = false;  // a replay started and the page has not yet been told of its end
    long replay_polls_ = 0;
    ReplayRefusal replay_refusal_;
    bool replay_refused_ = false;  // the page is starting again: nothing more is drawn
    LinkMaker link_maker_;
};

}  // namespace platform::web

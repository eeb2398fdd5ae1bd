// SPDX-License-Identifier: MIT
#include "platform/host/web/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/host/shared/cell_decoder.h"
#include "platform/host/shared/journey_code.h"
#include "platform/host/shared/page_stretch.h"
#include "platform/host/shared/pointer_bitmap.h"
#include "platform/host/shared/screen_text.h"
#include "platform/host/web/browser_keys.h"
#include "platform/host/web/page_calls.h"

namespace platform::web {

namespace {

constexpr int kFrameWidth = EgaAdapter::kWidth;
constexpr int kFrameHeight = EgaAdapter::kVisibleLines;
// A poll that finds nothing new yields until the next input event, but no longer than this. Any
// event ends the wait at once, so its length costs no latency; each timed-out wait costs the
// renderer about half a millisecond, so it is longer than the window host's.
constexpr int kIdleWaitMs = 250;
// The screen's text for screen readers is read again at most this often; an idle wait is no
// longer, so the last change of a burst reaches the page soon after it.
constexpr double kScreenTextEveryMs = 250;

// What the page's side of the host keeps between the browser's calls, in one object: the host
// the page's exported calls serve, the frame as the canvas takes it, the buttons pressed over the
// canvas, the key the page's script writes for veldran_key, and the texts handed to the page.
struct PageState {
    WebHost* host = nullptr;
    // The frame in the byte order of the canvas's image data (red, green, blue, alpha).
    std::array<std::uint32_t, kFrameWidth * kFrameHeight> frame_pixels{};
    // Buttons as the program saw them pressed over the canvas; a release anywhere ends a press.
    std::uint16_t held_buttons = 0;
    // A key name or character from the page's key strip or its keyboard field, as
    // KeyboardEvent.key gives it, terminated by 0.
    char key_buffer[32] = {};
    // The last link to the screen and journey for a reload handed to the page, kept until the
    // next call.
    std::string screen_link;
    std::string journey_code;
};

PageState page_state;

// The ega_frame layout 0xAARRGGBB, stored little-endian, puts blue first; image data wants red.
std::uint32_t image_data_order(Rgb32 argb) {
    return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

EM_BOOL on_key_down(int, const EmscriptenKeyboardEvent* e, void* host) {
    if (e->metaKey) return EM_FALSE;
    Modifiers mods{.shift = e->shiftKey != 0, .ctrl = e->ctrlKey != 0, .alt = e->altKey != 0};
    if (const PageKey page = page_key(e->key, e->code, mods); page != PageKey::none) {
        // The browser's keys stay the browser's; F6 is the page's script's, which moves the focus.
        if (page == PageKey::browser || page == PageKey::focus) return EM_FALSE;
        if (e->repeat) return EM_TRUE;
        // A paste without the asynchronous clipboard is the browser's own, which the page's
        // paste listener takes.
        return static_cast<WebHost*>(host)->page_key_down(page) ? EM_TRUE : EM_FALSE;
    }
    std::uint16_t word = browser_key_word(e->key, e->code, mods);
    if (word == 0) return EM_FALSE;
    // The strip's sticky Alt goes with the next key that gives the PC a word.
    if (!mods.alt && page_take_sticky_alt() != 0) {
        mods.alt = true;
        word = browser_key_word(e->key, e->code, mods);
        if (word == 0) return EM_FALSE;
    }
    static_cast<WebHost*>(host)->key_down(word);
    return EM_TRUE;  // the program's key, not the browser's shortcut
}

std::uint16_t button_bit(unsigned short button) {
    return button == 0 ? MouseDriver::kLeftButton : button == 2 ? MouseDriver::kRightButton : 0;
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* host) {
    std::uint16_t& held = page_state.held_buttons;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) held |= button_bit(e->button);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) held &= ~button_bit(e->button);
    // Off the canvas the pointer counts only while a button that went down on it is held.
    const auto point = unpack_frame_point(page_frame_point(e->clientX, e->clientY, held != 0));
    if (point)
        static_cast<WebHost*>(host)->pointer(point->x, point->y, held);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
        static_cast<WebHost*>(host)->pointer(-1, -1, 0);
    return EM_FALSE;
}

// The browser's events the host hears, in one list: registered for `host`, or unregistered when
// `host` is nullptr, so that leaving the page takes off every listener taking it put on.
void set_listeners(WebHost* host) {
    const em_key_callback_func key = host != nullptr ? on_key_down : nullptr;
    const em_mouse_callback_func mouse = host != nullptr ? on_mouse : nullptr;
    emscripten_set_keydown_callback("#screen", host, EM_TRUE, key);
    emscripten_set_keydown_callback("#keyboard-field", host, EM_TRUE, key);
    emscripten_set_mousedown_callback("#screen", host, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, host, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, host, EM_TRUE, mouse);
}

}  // namespace

// Called by the page: room for a pasted text of `size_bytes` with its terminating 0, then the
// text written there is typed.
extern "C" EMSCRIPTEN_KEEPALIVE char* veldran_paste_buffer(int size_bytes) {
    return page_state.host != nullptr ? page_state.host->paste_buffer(size_bytes) : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void veldran_paste_ready() {
    if (page_state.host != nullptr) page_state.host->paste_ready();
}

extern "C" EMSCRIPTEN_KEEPALIVE char* veldran_key_buffer() { return page_state.key_buffer; }

// Types the key in the key buffer, with Alt when `alt` is not 0; 0 when the PC has no word for it.
extern "C" EMSCRIPTEN_KEEPALIVE int veldran_key(int alt) {
    page_state.key_buffer[sizeof page_state.key_buffer - 1] = '\0';
    const std::uint16_t word =
        browser_key_word(page_state.key_buffer, "", Modifiers{.alt = alt != 0});
    if (word == 0 || page_state.host == nullptr) return 0;
    page_state.host->key_down(word);
    return 1;
}

// The link to the screen now, and the journey for a reload, as the page asks for them. The text
// stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* veldran_screen_link() {
    std::string& link = page_state.screen_link;
    link = page_state.host != nullptr ? page_state.host->screen_link() : std::string();
    return link.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* veldran_journey() {
    std::string& code = page_state.journey_code;
    code = page_state.host != nullptr ? page_state.host->journey_code() : std::string();
    return code.c_str();
}

// A left click on frame pixel (x, y): a tap on the screen at the pixel under the finger, or a
// named control of the page at its place. Off the frame it does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void veldran_click(int x, int y) {
    if (x < 0 || y < 0 || x >= kFrameWidth || y >= kFrameHeight || page_state.host == nullptr)
        return;
    page_state.host->click(x, y);
}

WebHost::WebHost(Pc& pc) : pc_(pc) {
    static constexpr PointerPixels arrow = pointer_pixels();
    page_open(arrow.data(), kPointerWidth, kPointerHeight, kFrameWidth, kFrameHeight);
    page_setup_keys();
    page_state.host = this;
    set_listeners(this);
    pc_.ega().mark_all_damaged();
}

WebHost::~WebHost() {
    page_state.host = nullptr;
    set_listeners(nullptr);
}

void WebHost::key_down(std::uint16_t key_word) {
    // Nothing is on the page yet while a link's journey is replayed: keys then are no one's.
    if (replay_.active()) return;
    // Keys typed while the clipboard is being read, or while a paste is being typed, come after
    // it. Otherwise a full buffer drops the key, as the PC does (it would beep).
    if (paste_reading_)
        held_keys_.push_back(key_word);
    else
        paste_.type(pc_.keyboard(), key_word);
    page_wake();
}

bool WebHost::page_key_down(PageKey key) {
    switch (key) {
        case PageKey::copy:
            page_copy(screen_text(DecodedScreen(pc_.ega())).c_str());
            return true;
        case PageKey::paste:
            paste_reading_ = page_paste() != 0;
            return paste_reading_;
        case PageKey::screenshot: {
            // The frame as the page shows it, stretched to 4:3 by the rule every host's
            // screenshots follow.
            std::vector<std::uint32_t> shot(static_cast<std::size_t>(kStretchedWidth) *
                                            kStretchedLines);
            stretch_page_lines(
                reinterpret_cast<const std::uint8_t*>(page_state.frame_pixels.data()),
                kFrameWidth * sizeof(std::uint32_t), reinterpret_cast<std::uint8_t*>(shot.data()));
            page_screenshot(shot.data(), kStretchedWidth, kStretchedLines);
            return true;
        }
        case PageKey::focus:
        case PageKey::browser:
        case PageKey::none:
            break;
    }
    return false;
}

char* WebHost::paste_buffer(int size_bytes) {
    paste_text_.assign(static_cast<std::size_t>(std::max(size_bytes, 1)), '\0');
    return paste_text_.data();
}

void WebHost::paste_ready() {
    paste_.add(paste_text_.c_str());
    paste_text_.clear();
    for (const std::uint16_t word : held_keys_) paste_.add_key(word);
    held_keys_.clear();
    paste_reading_ = false;
    page_wake();
}

void WebHost::pointer(int frame_x, int frame_y, std::uint16_t buttons) {
    if (replay_.active()) return;
    auto& mouse = pc_.mouse_driver();
    if (frame_x >= 0) mouse.host_move(frame_x, frame_y);
    mouse.host_buttons(buttons);
    pointer_news_ = true;
    page_wake();
}

void WebHost::replay(const Journey& journey, ReplayRefusal refusal) {
    replay_.start(journey);
    replay_refusal_ = std::move(refusal);
    replaying_ = true;
}

void WebHost::link_refused(const std::string& sentence) { page_link_refused(sentence.c_str(), 0); }

std::string WebHost::screen_link() const {
    return link_maker_ ? link_maker_(recorder_.journey(), recorder_.too_long()) : std::string();
}

std::string WebHost::journey_code() const {
    return recorder_.too_long() ? std::string() : encode_journey(recorder_.journey());
}

void WebHost::mouse_reported(std::uint16_t buttons, int x, int y) {
    recorder_.mouse_reported(buttons, x, y);
}

// A replay that the program does not take steps from quickly still lets the browser run now and
// then, so the page never freezes; nothing is drawn meanwhile.
constexpr long kReplayPollsBetweenYields = 20000;

void WebHost::click(int frame_x, int frame_y) {
    if (replay_.active()) return;
    pointer(frame_x, frame_y, MouseDriver::kLeftButton);
    release_due_ = true;
}

void WebHost::poll(Poll kind) {
    if (replay_.active()) {
        replay_.poll(pc_, kind);
        if (replay_.refused_step() != 0) {
            replay_refused_ = true;
            replaying_ = false;
            const std::string sentence =
                replay_refusal_ ? replay_refusal_(replay_.refused_step()) : std::string();
            page_link_refused(sentence.c_str(), 1);
        }
        if (++replay_polls_ % kReplayPollsBetweenYields == 0) page_wait_for_input(0);
        return;
    }
    // The page reloads at the splash: the screen the journey stopped at is never shown.
    if (replay_refused_) {
        page_wait_for_input(kIdleWaitMs);
        return;
    }
    if (replaying_) {
        replaying_ = false;
        page_replay_done();
    }
    if (recorder_.count() != steps_told_) {
        steps_told_ = recorder_.count();
        page_journey_step();
    }
    paste_.feed(pc_.keyboard());
    // A click's release, once a mouse poll has reported its press: this very poll reports it, so
    // the program sees the click at once and no wait comes between.
    if (kind == Poll::mouse && release_due_ && !pointer_news_) {
        release_due_ = false;
        pc_.mouse_driver().host_buttons(0);
        return;
    }
    // Queued keys are served without yielding, but a loop that waits for a click, or asks for
    // keys without taking them, still yields: otherwise the page would never run again.
    if (!input_wait_.may_wait(kind, pc_.keyboard().queued() > 0)) return;
    if (kind == Poll::mouse && pointer_news_) {
        pointer_news_ = false;
        return;
    }
    present();
    page_wait_for_input(kIdleWaitMs);
    // The state this mouse poll reports already holds whatever woke it.
    if (kind == Poll::mouse) pointer_news_ = false;
}

void WebHost::present() {
    if (!screen_on_) return;
    auto& ega = pc_.ega();
    if (ega.damaged()) {
        const auto [first, last] = ega.take_damage().span();
        if (first >= 0) {
            convert_frame_lines(ega, page_state.frame_pixels.data(), first, last);
            std::uint32_t* lines = page_state.frame_pixels.data() + first * kFrameWidth;
            std::transform(lines, lines + (last - first + 1) * kFrameWidth, lines,
                           image_data_order);
            page_draw(lines, first, last - first + 1);
            text_stale_ = true;
        }
    }
    if (places_text_ != nullptr) {
        std::string places = places_text_();
        if (places != places_shown_) {
            places_shown_ = std::move(places);
            page_places(places_shown_.c_str());
            // A window that opened is read out from the text, which follows at once.
            text_updated_ms_ = -1e9;
        }
    }
    update_screen_text();
    const int border = static_cast<int>(ega_colour(ega.border()) & 0xFFFFFFu);
    if (border != border_) {
        page_border(border);
        border_ = border;
    }
    auto& mouse = pc_.mouse_driver();
    if (mouse.take_pointer_change()) page_pointer(mouse.pointer_shown(), mouse.x(), mouse.y());
}

void WebHost::update_screen_text() {
    if (!text_stale_) return;
    const double now_ms = emscripten_get_now();
    if (now_ms - text_updated_ms_ < kScreenTextEveryMs) return;
    const DecodedScreen screen(pc_.ega());
    // A picture is on the screen while any of its cells holds more than a glyph's two colours.
    bool picture_shown = false;
    for (int row = 1; row <= DecodedScreen::kRows && !picture_shown; ++row) {
        for (int col = 1; col <= DecodedScreen::kCols; ++col) {
            if (!screen.cell(row, col).text) {
                picture_shown = true;
                break;
            }
        }
    }
    page_screen_text(screen_text(screen).c_str(), picture_shown ? 1 : 0);
    text_stale_ = false;
    text_updated_ms_ = now_ms;
}

void WebHost::key_taken(std::uint16_t key_word) {
    recorder_.key_taken(key_word);
    replay_.key_taken(key_word);
    input_wait_.key_taken();
}

void WebHost::video_mode_changed(std::uint8_t mode) {
    // Leaving the graphics mode at exit takes the screen off the page, as it closes the window.
    if (mode == VideoBios::kModeText80x25 && screen_on_) {
        screen_on_ = false;
        page_screen_off();
        // Nothing on the screen is left to click.
        places_text_ = nullptr;
        page_places("");
    }
}

}  // namespace platform::web

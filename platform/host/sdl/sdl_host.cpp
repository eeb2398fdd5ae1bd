// SPDX-License-Identifier: MIT
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/host/sdl/full_screen.h"
#include "platform/host/sdl/pointer_texture.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/host/sdl/window_keys.h"
#include "platform/host/shared/input_wait.h"
#include "platform/host/shared/replay_feeder.h"

namespace platform::sdl {

namespace {

constexpr int kFrameWidth = EgaAdapter::kWidth;
constexpr int kFrameHeight = EgaAdapter::kVisibleLines;
// The 640x350 page fills a 4:3 screen, as on the monitor: logical size 640x480.
constexpr int kLogicalHeight = 480;
constexpr Uint32 kRefreshMs = 16;
// A poll that finds nothing sleeps until the next host event, but no longer than this; any event
// wakes it at once, so the wait costs no latency.
constexpr Uint32 kIdleWaitMs = 50;

// What an event of the window asks for.
enum class EventOutcome {
    ignored,  // nothing the host follows
    taken,    // input for the program, a window key or a change of the window
    quit,     // the window was closed
};

// Closing the window ends the program as "Exit program" does: exit() tears the program's
// globals down, and the host with them.
[[noreturn]] void quit_program() { std::exit(0); }

}  // namespace

struct SdlHost::Impl {
    Pc& pc;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame_texture = nullptr;
    SDL_Texture* pointer_texture = nullptr;
    std::vector<Rgb32> frame = std::vector<Rgb32>(kFrameWidth * kFrameHeight);
    bool pending = true;  // something changed that is not on the screen yet
    Uint32 last_present = 0;
    InputWait input_wait;
    ReplayFeeder replay;
    WindowKeys window_keys;
    FullScreen full_screen;

    explicit Impl(Pc& machine) : pc(machine), window_keys(machine) {}

    ~Impl() { close_window(); }

    void close_window() {
        if (pointer_texture) SDL_DestroyTexture(pointer_texture);
        if (frame_texture) SDL_DestroyTexture(frame_texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        pointer_texture = frame_texture = nullptr;
        renderer = nullptr;
        window = nullptr;
    }

    EventOutcome handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                return EventOutcome::quit;
            case SDL_KEYDOWN:
                key_down(e.key);
                return EventOutcome::taken;
            case SDL_MOUSEMOTION:
                move_pointer(e.motion.x, e.motion.y);
                return EventOutcome::taken;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                mouse_button(e.button);
                return EventOutcome::taken;
            case SDL_WINDOWEVENT:
                pending = true;
                return EventOutcome::taken;
            default:
                return EventOutcome::ignored;
        }
    }

    // A key goes to the window's own keys first (copy, paste, F12), then Alt+Enter to full
    // screen, and any other key to the program as its BIOS key word.
    void key_down(const SDL_KeyboardEvent& key) {
        if (window_keys.key_down(window, key)) return;
        if (is_full_screen_key(key.keysym)) {
            full_screen.toggle(window);
            pending = true;
            return;
        }
        Modifiers mods;
        const HostKey host = host_key(key.keysym, mods);
        const std::uint16_t word = bios_key_word(host, mods);
        if (word != 0) window_keys.type(word);
    }

    static bool is_full_screen_key(const SDL_Keysym& keysym) {
        return (keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) &&
               (keysym.mod & KMOD_ALT);
    }

    void mouse_button(const SDL_MouseButtonEvent& button) {
        move_pointer(button.x, button.y);
        const std::uint16_t bit = button.button == SDL_BUTTON_LEFT    ? MouseDriver::kLeftButton
                                  : button.button == SDL_BUTTON_RIGHT ? MouseDriver::kRightButton
                                                                      : 0;
        auto& mouse = pc.mouse_driver();
        mouse.host_buttons(button.type == SDL_MOUSEBUTTONDOWN ? mouse.buttons() | bit
                                                              : mouse.buttons() & ~bit);
    }

    // Event coordinates are already logical (640x480); the page's 350 lines fill those 480.
    void move_pointer(int x, int y) {
        const int px = std::clamp(x, 0, kFrameWidth - 1);
        const int py = std::clamp(y * kFrameHeight / kLogicalHeight, 0, kFrameHeight - 1);
        pc.mouse_driver().host_move(px, py);
    }

    void present_if_due() {
        auto& ega = pc.ega();
        if (pc.mouse_driver().take_pointer_change()) pending = true;
        if (ega.damaged()) pending = true;
        if (!pending || window == nullptr) return;
        const Uint32 now = SDL_GetTicks();
        if (now - last_present < kRefreshMs) return;

        const auto [first, last] = ega.take_damage().span();
        if (first >= 0) {
            convert_frame_lines(ega, frame.data(), first, last);
            SDL_Rect rows{0, first, kFrameWidth, last - first + 1};
            SDL_UpdateTexture(frame_texture, &rows, frame.data() + first * kFrameWidth,
                              kFrameWidth * static_cast<int>(sizeof(Rgb32)));
        }
        const Rgb32 border = ega_colour(ega.border());
        SDL_SetRenderDrawColor(renderer, (border >> 16) & 0xFF, (border >> 8) & 0xFF, border & 0xFF,
                               0xFF);
        SDL_RenderClear(renderer);
        SDL_Rect screen{0, 0, kFrameWidth, kLogicalHeight};
        SDL_RenderCopy(renderer, frame_texture, nullptr, &screen);
        const auto& mouse = pc.mouse_driver();
        if (mouse.pointer_shown()) {
            SDL_Rect at{mouse.x(), mouse.y() * kLogicalHeight / kFrameHeight, kPointerWidth,
                        kPointerHeight * kLogicalHeight / kFrameHeight};
            SDL_RenderCopy(renderer, pointer_texture, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        last_present = now;
        pending = false;
    }
};

namespace {

// A display that goes away (the X server ends or the connection breaks) leaves nothing to draw
// on and nothing to clean up: SDL's teardown would wait on the dead connection for ever. The
// program ends at once instead, with status 1.
int display_lost(Display*) {
    static constexpr char kMessage[] = "veldran: the connection to the display was lost\n";
    (void)!write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(1);
}

// Whether nothing names a display, or a video driver that needs none.
bool no_display_named() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open(Pc& pc, std::string& error) {
    if (no_display_named()) {
        error = kNoDisplay;
        return nullptr;
    }
    // Video and events only: with the joystick or sensor subsystems up, SDL polls every
    // millisecond and the program would not idle.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
        std::strcmp(driver, "dummy") == 0) {
        error = kNoDisplay;
        SDL_Quit();
        return nullptr;
    }
    if (std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(display_lost);
    auto impl = std::make_unique<Impl>(pc);
    impl->window = SDL_CreateWindow("veldran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960,
                                    720, SDL_WINDOW_RESIZABLE);
    if (impl->window) impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (impl->renderer) {
        SDL_RenderSetLogicalSize(impl->renderer, kFrameWidth, kLogicalHeight);
        impl->frame_texture =
            SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              kFrameWidth, kFrameHeight);
        impl->pointer_texture = make_pointer_texture(impl->renderer);
    }
    if (!impl->frame_texture || !impl->pointer_texture) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        impl.reset();
        SDL_Quit();
        return nullptr;
    }
    pc.ega().mark_all_damaged();
    return std::unique_ptr<SdlHost>(new SdlHost(std::move(impl)));
}

SdlHost::SdlHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlHost::~SdlHost() {
    impl_.reset();
    SDL_Quit();
}

namespace {

bool is_button_event(const SDL_Event& e) {
    return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
}

// Hands one event to the window; true when it was something the host follows. A closed window
// ends the program here, on the one path out of the event loop.
bool take_event(SdlHost::Impl& impl, const SDL_Event& e) {
    const EventOutcome outcome = impl.handle(e);
    if (outcome == EventOutcome::quit) quit_program();
    return outcome == EventOutcome::taken;
}

}  // namespace

void SdlHost::replay(const Journey& journey) { impl_->replay.start(journey); }

void SdlHost::poll(Poll kind) {
    if (impl_->replay.active()) {
        impl_->replay.poll(impl_->pc, kind);
        return;
    }
    // Events are taken up to the first change of the buttons, so that a press and its release
    // that arrive together reach the program in two polls: a quick click is never lost.
    SDL_Event e;
    bool any = false;
    while (SDL_PollEvent(&e)) {
        any = take_event(*impl_, e) || any;
        if (is_button_event(e)) break;
    }
    impl_->window_keys.poll(impl_->window);
    impl_->present_if_due();
    const bool may_wait = impl_->input_wait.may_wait(kind, impl_->pc.keyboard().queued() > 0);
    if (any || !may_wait) return;
    // Nothing new: sleep in the event queue until something arrives or a pending frame is due.
    Uint32 wait = kIdleWaitMs;
    if (impl_->pending) {
        const Uint32 since = SDL_GetTicks() - impl_->last_present;
        wait = since >= kRefreshMs ? 1 : kRefreshMs - since;
    }
    if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) {
        take_event(*impl_, e);
        while (!is_button_event(e) && SDL_PollEvent(&e)) take_event(*impl_, e);
    }
    impl_->present_if_due();
}

void SdlHost::key_taken(std::uint16_t key_word) {
    impl_->replay.key_taken(key_word);
    impl_->input_wait.key_taken();
}

void SdlHost::video_mode_changed(std::uint8_t mode) {
    // Leaving the graphics mode at exit closes the window.
    if (mode == VideoBios::kModeText80x25) impl_->close_window();
    impl_->pending = true;
}

}  // namespace platform::sdl

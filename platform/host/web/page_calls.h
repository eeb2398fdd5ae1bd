// SPDX-License-Identifier: MIT
// The page's functions that the web host calls, written in JavaScript in web_host_library.js and
// linked with --js-library. Pointers are into the program's memory; the page copies what it keeps.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::web {

// A frame pixel as the page hands it to the host in one number (page_frame_point): y * 65536 + x,
// with x 0-639 and y 0-349, or kNoFramePoint for a point off the canvas. page.js packs it the
// same way for its own calls.
using PackedFramePoint = int;
constexpr PackedFramePoint kNoFramePoint = -1;

struct FramePoint {
    int x;
    int y;
};

constexpr std::optional<FramePoint> unpack_frame_point(PackedFramePoint packed) {
    if (packed < 0) return std::nullopt;
    return FramePoint{packed & 0xFFFF, packed >> 16};
}

}  // namespace platform::web

extern "C" {

// Takes the page's canvases, sizes the screen's canvas to the frame, `frame_width` x
// `frame_height` pixels, and shows the pointer's arrow, `width` x `height` pixels of 32 bits (red,
// green, blue, alpha in memory order). The page's scripts take the frame's size from the canvas.
void page_open(const std::uint32_t* arrow, int width, int height, int frame_width,
               int frame_height);
// Sets up the calls the page's own script makes into the program (keys, taps, pasted text).
void page_setup_keys();
// Draws `lines` frame lines from `first_line` on, a frame's width each in the order of
// `page_open`.
void page_draw(const std::uint32_t* pixels, int first_line, int lines);
void page_pointer(int shown, int x, int y);
void page_border(int rgb);
// Takes the screen and the pointer off the page and empties the screen's text.
void page_screen_off();
void page_screen_text(const char* text, int picture_shown);
// The places of the screen a click acts on, one a line (the page's named controls).
void page_places(const char* lines);
// 1 once after the key strip's sticky Alt was set, else 0.
int page_take_sticky_alt();
// The frame pixel under a point of the viewport; kNoFramePoint when the point is off the canvas
// and `clamp` is 0, else the nearest pixel of the frame.
platform::web::PackedFramePoint page_frame_point(double client_x, double client_y, int clamp);
// Yields to the browser until page_wake or `timeout_ms`, whichever comes first.
void page_wait_for_input(int timeout_ms);
void page_wake();
void page_copy(const char* utf8);
// 1 when the asynchronous clipboard brings the text, 0 when the browser's own paste will.
int page_paste();
// Saves `pixels`, `width` x `height` in the order of `page_open`, as a PNG file through the
// browser.
void page_screenshot(const std::uint32_t* pixels, int width, int height);
// The program took another key or click: the page keeps the journey for a reload.
void page_journey_step();
// The replay of a link's journey is over; its screen is about to be drawn.
void page_replay_done();
// The link the page gave was not followed, and why (a sentence for the status line); `midway`
// is 1 when its replay had begun, so that the page must start again at the splash.
void page_link_refused(const char* sentence, int midway);

}  // extern "C"

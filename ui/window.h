// SPDX-License-Identifier: MIT
// A rectangle of text cells painted over whatever is on the screen and removed again without a
// trace: open saves the pixels beneath, close puts them back. Every pop-up of the program is one
// (drop-down menus, dialogs, the word, dictionary and spelling windows), a local object of the
// operation that shows it. Callers draw the contents themselves, in screen coordinates.
#pragma once

#include <cstdint>

#include "ui/frame.h"
#include "ui/text_attr.h"

namespace ui {

constexpr int kFrameNone = 2;

// Cells of the largest window whose save-under (56 bytes a cell) fits a 16-bit size.
constexpr int kMaxWindowCells = 1170;

class Window {
public:
    // Stores the rectangle (frame included, both ends), the attribute of the frame, whose
    // background is also the interior's colour, the frame style (kFrameSingle, kFrameNone, any
    // other value a double line) and the option word, which is kept and never read. The window
    // starts closed; nothing is drawn.
    Window(int row1, int col1, int row2, int col2, TextAttr attr, int frame_style, int option = 0);
    // Closes the window if it is open.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Saves the pixels beneath, paints the background and the frame, records the text position
    // and moves it to the first inner cell, and hides the text cursor one level more while the
    // window is up. When the save-under cannot be had, the program ends: "Not enough memory to
    // open window" on standard output and exit status 1. The window must be closed, at most
    // kMaxWindowCells cells, and must overlap open windows only if it closes before them.
    void open();
    // Puts the pixels back, frees the save-under, moves the text position back and undoes the
    // extra cursor hide. Does nothing on a closed window.
    void close();

    bool is_open() const { return open_ != 0; }
    // 1 with a frame, 0 without: the inner area is the rectangle less this many cells a side.
    int inset() const { return frame_style_ == kFrameNone ? 0 : 1; }
    // The constructor's last word, kept unchanged; nothing in the toolkit reads it.
    int option() const { return option_; }

private:
    std::int16_t row1_, col1_, row2_, col2_;
    TextAttr attr_;
    std::uint16_t frame_style_;
    std::uint8_t* background_ = nullptr;
    std::uint16_t open_ = 0;
    std::uint16_t option_;
    std::uint16_t saved_row_ = 0;
    std::uint16_t saved_col_ = 0;
};

}  // namespace ui

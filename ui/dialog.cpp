// SPDX-License-Identifier: MIT
#include "ui/dialog.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text_cell.h"
#include "ui/colour_scheme.h"
#include "ui/frame.h"
#include "ui/keyboard.h"
#include "ui/places.h"
#include "ui/text_cells.h"
#include "ui/user_input.h"
#include "ui/window.h"

namespace ui {

namespace {

// Lays out a message box from the lengths of its texts and labels, draws it in a window and loops
// on input until a choice or a dismissal. Layout computes the coordinates once, and drawing and
// click tests share them, so what is seen and what is hit agree. A click on a button and Enter are
// turned into that button's letter, so they take the same lookup as a typed letter. The window is
// closed before an action is called or a result is returned.
std::int16_t length(const char* text) { return static_cast<std::int16_t>(std::strlen(text)); }

// The box and button places of one dialog, in 16-bit signed arithmetic; divisions round toward
// zero.
struct Layout {
    std::int16_t top, bottom, left, right;
    std::vector<std::int16_t> starts;  // first column of each button's frame

    Layout(const DialogPlace& place, int button_count, const MenuItem* buttons,
           std::span<const char* const> lines) {
        std::int16_t longest = 0;
        for (const char* line : lines) {
            longest = std::max(longest, length(line));
        }
        // Starts with the one-column gaps between buttons. Each button then adds its label plus 4
        // columns, a frame side and a blank at either end: labels of 2 and 6 characters give 1 + 6
        // + 10 = 17.
        auto row_width = static_cast<std::int16_t>(button_count - 1);
        for (int i = 0; i < button_count; ++i) {
            row_width = static_cast<std::int16_t>(row_width + length(buttons[i].text) + 4);
        }
        const std::int16_t width = std::max(longest, row_width);
        const auto line_count = static_cast<std::int16_t>(lines.size());
        // Seven rows come on top of the text: two frame lines, two blank rows and three rows of
        // buttons. With 3 lines centred on row 12, top is 12 - 10 / 2 = 7 and bottom is 7 + 3 + 6
        // = 16.
        top = static_cast<std::int16_t>(place.centre_row - (line_count + 7) / 2);
        bottom = static_cast<std::int16_t>(top + line_count + 6);
        left = static_cast<std::int16_t>(place.centre_col - (width + 4) / 2);
        right = static_cast<std::int16_t>(left + width + 3);
        auto start = static_cast<std::int16_t>(place.centre_col - row_width / 2);
        for (int i = 0; i < button_count; ++i) {
            starts.push_back(start);
            // Steps over the label, the 4 columns around it and the one-column gap.
            start = static_cast<std::int16_t>(start + length(buttons[i].text) + 5);
        }
    }
};

}  // namespace

DialogPlace::DialogPlace(int row, int col, bool escape)
    : centre_row(static_cast<std::int16_t>(row)),
      centre_col(static_cast<std::int16_t>(col)),
      escape_allowed(escape ? 1 : 0) {}

namespace {

// One dialog while it is up: its box and buttons, and which button is selected.
class OpenDialog {
public:
    OpenDialog(const DialogPlace& place, int button_count, const MenuItem* buttons,
               std::span<const char* const> lines)
        : place_(place),
          button_count_(button_count),
          buttons_(buttons),
          normal_(colour_scheme().normal),
          box_(place, button_count, buttons, lines),
          frame_top_(box_.bottom - 3),
          frame_bottom_(box_.bottom - 1),
          window_(box_.top, box_.left, box_.bottom, box_.right, normal_, kFrameSingle) {}

    // Opens the window with its lines and its buttons, the first one selected.
    void open(std::span<const char* const> lines) {
        window_.open();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            put_text_centred(box_.top + 2 + static_cast<int>(i), place_.centre_col, normal_,
                             lines[i]);
        }
        for (int i = 0; i < button_count_; ++i) {
            draw_button_frame(i, i == 0 ? kFrameDouble : kFrameSingle);
            put_hotkey_text(box_.bottom - 2, box_.starts[i] + 2, buttons_[i].hot_key_index, normal_,
                            buttons_[i].text);
        }
        places_.set(button_places());
        places_.set_current(0);
    }

    // The next click or key that means something to the dialog, as a key code: a button's
    // letter, Escape, an arrow or any other key. F1 shows the selected button's help on the way.
    KeyCode next_event() {
        for (;;) {
            const UserInput input = wait_for_click_or_key();
            const KeyCode event =
                input.kind == UserInput::Kind::click ? click_event(input) : key_event();
            if (event != 0) return event;
        }
    }

    // What `event` does: the dialog's answer when it ends it (Escape; the letter of a button
    // without an action, upper-cased; 0 once a button's action has run), nothing otherwise.
    std::optional<KeyCode> act(KeyCode event) {
        if (event == kKeyEscape) {
            close();
            return kKeyEscape;
        }
        if (event == kKeyLeft || event == kKeyRight) {
            move_selection(event);
            return std::nullopt;
        }
        if (event < 32 || event > 127) return std::nullopt;
        const int chosen = find_item_by_letter(buttons_, button_count_, event);
        if (chosen < 0) return std::nullopt;
        close();
        if (buttons_[chosen].action == nullptr) return upper_case(event);
        buttons_[chosen].action();
        return 0;
    }

private:
    int frame_right(int i) const { return box_.starts[i] + length(buttons_[i].text) + 3; }

    // The buttons as places, from their frames' top to their bottom.
    std::vector<Place> button_places() const {
        using platform::kCellHeight;
        using platform::kCellWidth;
        std::vector<Place> places;
        places.reserve(static_cast<std::size_t>(button_count_));
        for (int i = 0; i < button_count_; ++i) {
            const platform::Pixel corner = platform::cell_corner(frame_top_, box_.starts[i]);
            places.push_back(pixel_place(PlaceKind::button, corner.x, corner.y,
                                         (frame_right(i) - box_.starts[i] + 1) * kCellWidth,
                                         (frame_bottom_ - frame_top_ + 1) * kCellHeight,
                                         buttons_[i].text));
        }
        return places;
    }

    void close() {
        places_.set({});
        window_.close();
    }

    void draw_button_frame(int i, int style) {
        draw_frame(frame_top_, box_.starts[i], frame_bottom_, frame_right(i), normal_, style);
    }

    // A click on a button's frame is its letter; a click outside the box is Escape where the
    // dialog allows it. Anything else is 0.
    KeyCode click_event(const UserInput& input) const {
        if (input.row >= frame_top_ && input.row <= frame_bottom_ && input.col >= box_.left &&
            input.col <= box_.right) {
            for (int i = 0; i < button_count_; ++i) {
                if (box_.starts[i] <= input.col && input.col <= frame_right(i)) {
                    return item_letter(buttons_[i]);
                }
            }
            return 0;
        }
        const bool inside = box_.top <= input.row && input.row <= box_.bottom &&
                            box_.left <= input.col && input.col <= box_.right;
        return place_.escape_allowed == 0 || inside ? 0 : kKeyEscape;
    }

    // A key: Enter is the selected button's letter; F1 and a refused Escape are 0.
    KeyCode key_event() const {
        const KeyCode key = read_key();
        if (key == kKeyEscape && place_.escape_allowed == 0) return 0;
        if (key == kKeyF1) {
            if (buttons_[selected_].help != nullptr) buttons_[selected_].help();
            return 0;
        }
        return key == kKeyEnter ? item_letter(buttons_[selected_]) : key;
    }

    void move_selection(KeyCode arrow) {
        if (button_count_ < 2) return;
        draw_button_frame(selected_, kFrameSingle);
        selected_ = (selected_ + (arrow == kKeyLeft ? button_count_ - 1 : 1)) % button_count_;
        draw_button_frame(selected_, kFrameDouble);
        places_.set_current(selected_);
    }

    const DialogPlace& place_;
    const int button_count_;
    const MenuItem* const buttons_;
    const TextAttr normal_;
    const Layout box_;
    const int frame_top_;
    const int frame_bottom_;
    Window window_;
    PlaceGroup places_{true};  // the buttons while the dialog is up
    int selected_ = 0;
};

}  // namespace

KeyCode run_dialog(const DialogPlace& place, int button_count, const MenuItem* buttons,
                   std::span<const char* const> lines) {
    OpenDialog dialog(place, button_count, buttons, lines);
    dialog.open(lines);
    for (;;) {
        if (const std::optional<KeyCode> answer = dialog.act(dialog.next_event())) return *answer;
    }
}

}  // namespace ui

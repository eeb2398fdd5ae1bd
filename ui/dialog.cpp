// SPDX-License-Identifier: MIT
#include "ui/dialog.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/colour_scheme.h"
#include "ui/frame.h"
#include "ui/keyboard.h"
#include "ui/places.h"
#include "ui/text_cells.h"
#include "ui/user_input.h"
#include "ui/window.h"

namespace ui {

namespace {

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
        auto row_width = static_cast<std::int16_t>(button_count - 1);
        for (int i = 0; i < button_count; ++i) {
            row_width = static_cast<std::int16_t>(row_width + length(buttons[i].text) + 4);
        }
        const std::int16_t width = std::max(longest, row_width);
        const auto line_count = static_cast<std::int16_t>(lines.size());
        top = static_cast<std::int16_t>(place.centre_row - (line_count + 7) / 2);
        bottom = static_cast<std::int16_t>(top + line_count + 6);
        left = static_cast<std::int16_t>(place.centre_col - (width + 4) / 2);
        right = static_cast<std::int16_t>(left + width + 3);
        auto start = static_cast<std::int16_t>(place.centre_col - row_width / 2);
        for (int i = 0; i < button_count; ++i) {
            starts.push_back(start);
            start = static_cast<std::int16_t>(start + length(buttons[i].text) + 5);
        }
    }
};

}  // namespace

DialogPlace::DialogPlace(int row, int col, bool escape)
    : centre_row(static_cast<std::int16_t>(row)),
      centre_col(static_cast<std::int16_t>(col)),
      escape_allowed(escape ? 1 : 0) {}

KeyCode run_dialog(const DialogPlace& place, int button_count, const MenuItem* buttons,
                   std::span<const char* const> lines) {
    const TextAttr normal = colour_scheme().normal;
    const Layout box(place, button_count, buttons, lines);
    const int frame_top = box.bottom - 3;
    const int frame_bottom = box.bottom - 1;
    auto frame_right = [&](int i) { return box.starts[i] + length(buttons[i].text) + 3; };
    auto draw_button_frame = [&](int i, int style) {
        draw_frame(frame_top, box.starts[i], frame_bottom, frame_right(i), normal, style);
    };

    Window window(box.top, box.left, box.bottom, box.right, normal, kFrameSingle);
    window.open();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        put_text_centred(box.top + 2 + static_cast<int>(i), place.centre_col, normal, lines[i]);
    }
    for (int i = 0; i < button_count; ++i) {
        draw_button_frame(i, i == 0 ? kFrameDouble : kFrameSingle);
        put_hotkey_text(box.bottom - 2, box.starts[i] + 2, buttons[i].hot_key_index, normal,
                        buttons[i].text);
    }

    // The buttons as places, from their frames' top to their bottom.
    PlaceGroup places(true);
    std::vector<Place> button_places;
    button_places.reserve(static_cast<std::size_t>(button_count));
    for (int i = 0; i < button_count; ++i) {
        button_places.push_back(pixel_place(PlaceKind::button, (box.starts[i] - 1) * 8,
                                            (frame_top - 1) * 14,
                                            (frame_right(i) - box.starts[i] + 1) * 8,
                                            (frame_bottom - frame_top + 1) * 14, buttons[i].text));
    }
    places.set(std::move(button_places));
    places.set_current(0);

    int selected = 0;
    for (;;) {
        KeyCode event = 0;
        const UserInput input = wait_for_click_or_key();
        if (input.kind == UserInput::Kind::click) {
            if (input.row >= frame_top && input.row <= frame_bottom && input.col >= box.left &&
                input.col <= box.right) {
                int hit = -1;
                for (int i = 0; i < button_count && hit < 0; ++i) {
                    if (box.starts[i] <= input.col && input.col <= frame_right(i)) hit = i;
                }
                if (hit < 0) continue;
                event = item_letter(buttons[hit]);
            } else {
                const bool inside = box.top <= input.row && input.row <= box.bottom &&
                                    box.left <= input.col && input.col <= box.right;
                if (place.escape_allowed == 0 || inside) continue;
                event = kKeyEscape;
            }
        } else {
            const KeyCode key = read_key();
            if (key == kKeyEscape && place.escape_allowed == 0) continue;
            if (key == kKeyF1) {
                if (buttons[selected].help != nullptr) buttons[selected].help();
                continue;
            }
            event = key == kKeyEnter ? item_letter(buttons[selected]) : key;
        }

        if (event == kKeyEscape) {
            places.set({});
            window.close();
            return kKeyEscape;
        }
        if (event == kKeyLeft || event == kKeyRight) {
            if (button_count > 1) {
                draw_button_frame(selected, kFrameSingle);
                selected = (selected + (event == kKeyLeft ? button_count - 1 : 1)) % button_count;
                draw_button_frame(selected, kFrameDouble);
                places.set_current(selected);
            }
            continue;
        }
        if (event >= 32 && event <= 127) {
            const int chosen = find_item_by_letter(buttons, button_count, event);
            if (chosen < 0) continue;
            places.set({});
            window.close();
            if (buttons[chosen].action == nullptr) return upper_case(event);
            buttons[chosen].action();
            return 0;
        }
    }
}

}  // namespace ui

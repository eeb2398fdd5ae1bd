// SPDX-License-Identifier: MIT
#include "ui/input_field.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

#include "ui/keyboard.h"
#include "ui/places.h"
#include "ui/text_cells.h"
#include "ui/text_cursor.h"

namespace ui {

namespace {

// Edits the caller's buffer in place: each turn redraws the whole field, places the cursor and
// reads one key, until a key arrives that is no edit. The length is kept beside the text, and each
// change rewrites the terminator with it.
[[maybe_unused]] constexpr int kMaxWidth = 80;  // checked by the assert below only
constexpr std::size_t kDisplayLineBytes = 82;

}  // namespace

KeyCode input_field(int row, int col, int width, TextAttr attr, std::span<char> buffer) {
    assert(width >= 1 && width <= kMaxWidth);
    assert(buffer.size() >= static_cast<std::size_t>(width) + 1);
    // The field never reads or writes outside the buffer it was given, whatever the width says.
    const std::size_t capacity =
        buffer.empty() ? 0 : std::min(static_cast<std::size_t>(width), buffer.size() - 1);
    std::size_t length = strnlen(buffer.data(), buffer.size());
    if (length > capacity) {
        length = capacity;
        buffer[length] = '\0';
    }

    // The field as a screen reader's host follows it, until the entry ends.
    struct Noted {
        ~Noted() { note_field({0, 0, 0, nullptr}); }
    } noted;
    char line[kDisplayLineBytes];
    for (;;) {
        note_field({row, col, width, buffer.data()});
        std::snprintf(line, sizeof line, "%-*.*s", width, static_cast<int>(length), buffer.data());
        put_text(row, col, attr, line);
        const int cursor = col + static_cast<int>(length) - (length == capacity ? 1 : 0);
        set_text_pos(row, cursor);
        text_cursor_colour(foreground(attr));
        text_cursor_begin_input();
        const KeyCode key = read_key();
        text_cursor_end_input();

        if (key == kKeyBackspace) {
            if (length > 0) buffer[--length] = '\0';
        } else if (key == kKeyHome) {
            length = 0;
            if (!buffer.empty()) buffer[0] = '\0';
        } else if (key < 32 || key >= 128) {
            return key;
        } else if (length < capacity) {
            buffer[length++] = static_cast<char>(key);
            buffer[length] = '\0';
        }
    }
}

}  // namespace ui

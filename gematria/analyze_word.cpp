// SPDX-License-Identifier: MIT
#include "gematria/analyze_word.h"

#include <span>

#include "buffers/shared_buffers.h"
#include "gematria/show_number.h"
#include "gematria/word_value.h"
#include "ui/frame.h"
#include "ui/input_field.h"
#include "ui/keyboard.h"
#include "ui/text_cells.h"
#include "ui/window.h"

namespace gematria {

namespace {

constexpr ui::TextAttr kWindowText = 0x0407;
constexpr ui::TextAttr kFieldText = 0x040E;
// Column 22 plus the six characters of "Word: "; the 29-character field then covers columns 28 to
// 56.
constexpr int kWordColumn = 28;

}  // namespace

void analyze_word() {
    ui::Window window(7, 20, 17, 60, kWindowText, ui::kFrameDouble, 0);
    // The buffer is shared, so text left from earlier use is cleared before the entry field
    // receives it.
    buffers::current_word[0] = '\0';
    window.open();
    ui::put_text_centred(8, 40, kWindowText, "Anaylize Word");
    ui::put_text(10, 22, kWindowText, "Word: ");
    // The key that ends the entry is not looked at: Esc analyses the text as Enter does.
    (void)ui::input_field(10, kWordColumn, kWordWidth, kFieldText,
                          std::span<char>(buffers::current_word, buffers::kCurrentWordBytes));
    // Must run between entry and display, or word_value would still hold the previous sum.
    compute_word_value();
    ui::put_text(13, 22, kWindowText, "Result: ");
    // Five cells hold the largest sum, 25,200, and no sum is negative, so the cast keeps the
    // value. "abc" gives 6 + 5 + 300 = 311 after two blanks; a word without letters leaves the
    // field blank.
    show_number(13, 30, 5, kFieldText, static_cast<std::uint32_t>(word_value));
    ui::put_text_centred(15, 40, kWindowText, "Press any key to exit.");
    (void)ui::read_key();
    window.close();
}

}  // namespace gematria

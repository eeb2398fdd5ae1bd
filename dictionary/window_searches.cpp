// SPDX-License-Identifier: MIT
// Both searches walk the text with the shared scans, exactly as dictsearch does, and show each
// line with show_line. The typed text lives in buffers::current_word, which the caller has emptied.
#include "dictionary/window_searches.h"

#include <cstring>
#include <span>
#include <string_view>

#include "buffers/shared_buffers.h"
#include "dictionary/number_rule.h"
#include "dictionary/number_scan.h"
#include "dictionary/result_area.h"
#include "dictionary/string_scan.h"
#include "dictionary/window_attributes.h"
#include "ui/input_field.h"
#include "ui/keyboard.h"
#include "ui/text_cells.h"

namespace dictionary {

namespace {

constexpr int kInputRow = 10;

// Runs the entry field on the shared word buffer; the key that ends the entry is not examined.
std::string_view read_input(int col) {
    std::span<char> word(buffers::current_word, buffers::kCurrentWordBytes);
    ui::input_field(kInputRow, col, kInputWidth, kInputText, word);
    return std::string_view(word.data(), strnlen(word.data(), word.size()));
}

void to_upper_case(std::span<char> text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

}  // namespace

void search_by_string() {
    ui::put_text(kInputRow, 2, kWindowText, "input string for search: ");
    const std::string_view typed = read_input(27);
    if (typed.empty()) return;
    to_upper_case(std::span<char>(buffers::current_word, typed.size()));
    const auto length = static_cast<int>(typed.size());

    const char* text = buffers::dictionary_text;
    std::uint16_t position = 0;
    auto match = next_string_match(text, buffers::dictionary_length, typed, position);
    if (!match) {
        ui::put_text(13, 12, kWindowText, "string ");
        ui::put_text(13, 19, kWindowText, buffers::current_word);
        ui::put_text(13, 20 + length, kWindowText, "not found");
        ui::read_key();
        return;
    }
    ResultRows rows;
    for (; match; match = next_string_match(text, buffers::dictionary_length, typed, position)) {
        rows.turn_page_if_full();
        rows.clear_page_if_new();
        ui::put_text(rows.row(), 2, kWindowText, buffers::current_word);
        show_line(rows.row(), text, *match, 4, length);
        rows.next();
    }
    ui::read_key();
}

void search_by_number() {
    ui::put_text(kInputRow, 3, kWindowText, "enter number for search: ");
    const std::string_view typed = read_input(28);
    const std::int16_t target = parse_number(typed.data(), typed.data() + typed.size());

    const char* text = buffers::dictionary_text;
    std::uint16_t position = 0;
    bool found = false;
    ResultRows rows;
    // The page check opens every pass, so a full page pauses as soon as the scan goes on after
    // its fifth line, even when no later line matches.
    while (position < buffers::dictionary_length) {
        rows.turn_page_if_full();
        const auto match = next_number_match(text, buffers::dictionary_length, target, position);
        if (!match) break;
        found = true;
        rows.clear_page_if_new();
        show_line(rows.row(), text, *match, 3, 0);
        rows.next();
    }
    if (!found) ui::put_text_centred(16, 40, kWindowText, "number not found");
}

}  // namespace dictionary

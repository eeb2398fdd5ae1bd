// SPDX-License-Identifier: MIT
#include "platform/host/shared/paste_keys.h"

#include <array>

#include "platform/glyph_table.h"
#include "platform/host/shared/key_map.h"

namespace platform {

namespace {

// Turns pasted UTF-8 text into BIOS key words and hands them to the keyboard buffer as it empties.
// paste_key_words decodes one code point at a time, looks up its key word and drops what has none.
// PasteFeeder keeps the words in words_, oldest first, and feed() must be called repeatedly, since
// one call moves only what fits at that moment.
constexpr std::uint32_t kInvalid = 0xFFFFFFFFu;
constexpr std::uint16_t kEnterWord = 0x1C0D;

// Decodes the code point at `at` and moves past it; an ill-formed sequence gives kInvalid and
// skips one byte.
std::uint32_t next_code_point(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Checking the full length first keeps the loop below inside `s` when the text ends in
    // mid-sequence.
    if (length == 0 || at + length > s.size()) {
        ++at;
        return kInvalid;
    }
    // The mask strips the length bits from the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kInvalid;
        }
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    at += length;
    // Overlong forms (C0 80 would decode to 0), surrogates and values past 10FFFFh are refused;
    // `at` is already past the whole sequence here.
    if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    return cp;
}

// Code page 437 at 80h-FFh by Unicode code point, taken from the glyph table's own mapping.
struct UpperHalf {
    std::array<std::uint32_t, 128> code_points{};

    UpperHalf() {
        for (int code = 0x80; code <= 0xFF; ++code) {
            const std::string_view utf8 = cp437_utf8(static_cast<std::uint8_t>(code));
            std::size_t at = 0;
            // A code without text holds kInvalid, which paste_key_words filters out before any
            // lookup, so it matches nothing.
            code_points[code - 0x80] = utf8.empty() ? kInvalid : next_code_point(utf8, at);
        }
    }

    int code_for(std::uint32_t cp) const {
        for (int i = 0; i < 128; ++i) {
            if (code_points[i] == cp) return 0x80 + i;
        }
        return -1;
    }
};

std::uint16_t key_word_for(std::uint32_t cp) {
    static const UpperHalf upper;
    if (cp == '\n') return kEnterWord;
    if (cp >= 0x20 && cp < 0x7F) return bios_key_word_for_char(static_cast<char>(cp));
    if (cp < 0xA0) return 0;  // control characters, DEL, and the C1 controls
    const int code = upper.code_for(cp);
    return code < 0 ? 0 : static_cast<std::uint16_t>(code);
}

}  // namespace

std::vector<std::uint16_t> paste_key_words(std::string_view utf8) {
    std::vector<std::uint16_t> words;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::uint32_t cp = next_code_point(utf8, at);
        if (cp == kInvalid) continue;
        if (const std::uint16_t word = key_word_for(cp)) words.push_back(word);
    }
    return words;
}

void PasteFeeder::add(std::string_view utf8) {
    for (const std::uint16_t word : paste_key_words(utf8)) words_.push_back(word);
}

void PasteFeeder::type(KeyboardBios& keyboard, std::uint16_t key_word) {
    if (pending())
        add_key(key_word);
    else
        keyboard.push(key_word);
}

int PasteFeeder::feed(KeyboardBios& keyboard) {
    int moved = 0;
    // The fill is read again after each push, so a full buffer ends the loop and the rest wait in
    // order.
    while (!words_.empty() && keyboard.queued() < KeyboardBios::kBufferWords) {
        keyboard.push(words_.front());
        words_.pop_front();
        ++moved;
    }
    return moved;
}

}  // namespace platform

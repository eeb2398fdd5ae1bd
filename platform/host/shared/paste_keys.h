// SPDX-License-Identifier: MIT
// Pasted text as typed keys, for a host's "paste": the text turned into BIOS key words, and a
// feeder that hands them to the keyboard buffer only while it has room, so that a long paste
// arrives whole as the program takes its keys. Used by the window host and the web host.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/keyboard_bios.h"

namespace platform {

// The keys that type `utf8`: a printable ASCII character becomes its key on the US layout, a
// line feed becomes Enter, and any other character that code page 437 shows at 80h-FFh becomes
// the word the BIOS gives when it is typed with Alt and the keypad (character code, scan code 0).
// Everything else is dropped: control characters (a CR of CR LF among them), the codes below 20h
// and 7Fh, whose symbols would reach the program as Ctrl keys, characters code page 437 lacks,
// and bytes that are not UTF-8.
std::vector<std::uint16_t> paste_key_words(std::string_view utf8);

class PasteFeeder {
public:
    // Queues the keys of `utf8` after those of earlier pastes still waiting.
    void add(std::string_view utf8);
    // Queues one key word behind the waiting keys.
    void add_key(std::uint16_t key_word) { words_.push_back(key_word); }
    // A key typed by hand: into the buffer at once, unless pasted keys still wait, then behind
    // them, so that what is typed after a paste arrives after it. (A full buffer with no paste
    // waiting drops the key, as the PC does.)
    void type(KeyboardBios& keyboard, std::uint16_t key_word);
    // Moves waiting keys into `keyboard` while its buffer has room; returns how many it moved.
    int feed(KeyboardBios& keyboard);
    bool pending() const { return !words_.empty(); }

private:
    std::deque<std::uint16_t> words_;
};

}  // namespace platform

// SPDX-License-Identifier: MIT
#include "platform/keyboard_bios.h"

namespace platform {

// Words travel through a ring: push adds behind the newest, read_key takes the oldest, and polling
// the host gives it the chance to push.
bool KeyboardBios::key_waiting() {
    host_.poll(Host::Poll::key_check);
    return count_ > 0;
}

std::uint16_t KeyboardBios::read_key() {
    while (count_ == 0) host_.poll(Host::Poll::key_read);
    const std::uint16_t word = buffer_[head_];
    head_ = (head_ + 1) % kBufferWords;
    --count_;
    host_.key_taken(word);
    return word;
}

bool KeyboardBios::push(std::uint16_t key_word) {
    if (count_ == kBufferWords) return false;
    // With head_ 14 and count_ 3 this is slot 17 % 16 = 1.
    buffer_[(head_ + count_) % kBufferWords] = key_word;
    ++count_;
    return true;
}

}  // namespace platform

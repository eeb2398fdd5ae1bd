// SPDX-License-Identifier: MIT
// The keyboard BIOS (interrupt 16h): a type-ahead buffer of 16-bit key words (character code in
// the low byte, scan code in the high byte) that the host fills, and the two calls the programs
// make: is a key waiting (it stays), and read a key (waits, removes).
#pragma once

#include <array>
#include <cstdint>

#include "platform/host.h"

namespace platform {

class KeyboardBios {
public:
    static constexpr int kBufferWords = 16;

    explicit KeyboardBios(const HostLink& host) : host_(host) {}

    void power_on() { head_ = count_ = 0; }

    // Function 01h: polls the host, then tells whether a key word is waiting.
    bool key_waiting();
    // Function 00h: waits for a key word, removes it and returns it.
    std::uint16_t read_key();

    // Host side: false when the buffer is full (the PC would beep and drop the key).
    bool push(std::uint16_t key_word);
    void clear() { head_ = count_ = 0; }
    // Host side: how many key words wait in the buffer, without polling the host.
    int queued() const { return count_; }

private:
    const HostLink& host_;
    std::array<std::uint16_t, kBufferWords> buffer_{};
    int head_ = 0;
    int count_ = 0;
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// The picture file as a stream of bytes taken from a fixed read window, refilled with the file's
// next piece once the last byte of the window has been taken.
#pragma once

#include <cstddef>
#include <cstdint>

namespace picture {

// Takes bytes one at a time or a stretch at once from the window `window` of `window_bytes`
// bytes (at least 1), which the reader fills from the open file `handle`. The first take reads
// the first piece. A piece shorter than the window is the file's end: once its bytes are taken
// the stream is exhausted, so no byte of an earlier piece is ever taken twice.
class PieceReader {
public:
    PieceReader(int handle, char* window, std::size_t window_bytes)
        : handle_(handle),
          window_(reinterpret_cast<std::uint8_t*>(window)),
          window_bytes_(window_bytes),
          filled_(window_bytes),
          next_(window_bytes) {}

    // False at the stream's end, with `byte` unchanged.
    bool take(std::uint8_t& byte) {
        if (next_ == filled_ && !refill()) return false;
        byte = window_[next_++];
        return true;
    }

    // A little-endian 16-bit number; false when the stream ends before its second byte.
    bool take_word(std::uint16_t& word) {
        std::uint8_t low = 0, high = 0;
        if (!take(low) || !take(high)) return false;
        word = static_cast<std::uint16_t>(low | (high << 8));
        return true;
    }

    // Takes `count` bytes without looking at them; false when the stream ends first.
    bool skip(std::size_t count);

    // The bytes of the window not taken yet, the window refilled first when none are left; 0 at
    // the stream's end. take_bytes(n) then takes the first n of them (n at most that many).
    std::size_t untaken(const std::uint8_t*& bytes) {
        if (next_ == filled_ && !refill()) return 0;
        bytes = window_ + next_;
        return filled_ - next_;
    }
    void take_bytes(std::size_t count) { next_ += count; }

private:
    // Reads the next piece into the window; false (and nothing read) once a short piece has been
    // read, or when the file has no more bytes.
    bool refill();

    int handle_;
    std::uint8_t* window_;
    std::size_t window_bytes_;
    // Both at the window's end before the first piece is read.
    std::size_t filled_;
    std::size_t next_;
};

}  // namespace picture

// SPDX-License-Identifier: MIT
// Line ends are translated here rather than by the terminal, so a caller on a pipe, a socket or a
// raw terminal sees the same bytes. A CR that ends a line may have its LF arrive later, with the
// next key: that LF is dropped when it comes, so that it never answers a key wait by itself.
#include "platform/console/text_console.h"

namespace platform {

TextConsole::TextConsole(ByteChannel& channel) : channel_(channel) {}

TextConsole::~TextConsole() { flush(); }

void TextConsole::put(char byte) {
    if (output_count_ == output_.size()) flush();
    output_[output_count_++] = byte;
}

void TextConsole::write(std::string_view text) {
    if (output_closed_) return;
    for (char byte : text) {
        if (byte == '\n') put('\r');
        put(byte);
    }
}

void TextConsole::flush() {
    if (output_count_ > 0 && !output_closed_) {
        output_closed_ = !channel_.write(output_.data(), output_count_);
    }
    output_count_ = 0;
}

std::optional<char> TextConsole::next_byte(InputMode mode) {
    for (;;) {
        if (input_next_ == input_count_) {
            if (input_ended_) return std::nullopt;
            // A key is read byte by byte, so that type-ahead a terminal has not echoed yet is
            // left to the line read that follows.
            std::size_t capacity = mode == InputMode::key ? 1 : input_.size();
            input_count_ = channel_.read(mode, input_.data(), capacity);
            input_next_ = 0;
            if (input_count_ == 0) {
                input_ended_ = true;
                return std::nullopt;
            }
        }
        char byte = input_[input_next_++];
        bool drop = after_cr_ && byte == '\n';
        after_cr_ = byte == '\r';
        if (!drop) return byte;
    }
}

std::optional<unsigned char> TextConsole::read_key() {
    flush();
    if (output_closed_) return std::nullopt;
    std::optional<char> byte = next_byte(InputMode::key);
    if (!byte) return std::nullopt;
    return static_cast<unsigned char>(*byte);
}

std::size_t TextConsole::read_line(char* buffer, std::size_t max_chars) {
    flush();
    std::size_t stored = 0;
    if (output_closed_) return stored;
    // Bytes past `max_chars` are read and dropped up to the line's end, so that the rest of an
    // over-long line is never taken as the keys and lines that follow it.
    for (;;) {
        std::optional<char> byte = next_byte(InputMode::line);
        if (!byte || *byte == '\n' || *byte == '\r') break;
        if (stored < max_chars) buffer[stored++] = *byte;
    }
    return stored;
}

}  // namespace platform

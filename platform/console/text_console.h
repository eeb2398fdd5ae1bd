// SPDX-License-Identifier: MIT
// The console's text rules over a ByteChannel: LF out as CR LF, output flushed before every read,
// lines ended by LF, CR LF or a lone CR, and the end of input reported to the caller.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/console/byte_channel.h"
#include "platform/console/console.h"

namespace platform {

class TextConsole final : public Console {
public:
    explicit TextConsole(ByteChannel& channel);
    ~TextConsole() override;

    TextConsole(const TextConsole&) = delete;
    TextConsole& operator=(const TextConsole&) = delete;

    void write(std::string_view text) override;
    void flush() override;
    std::optional<unsigned char> read_key() override;
    std::size_t read_line(char* buffer, std::size_t max_chars) override;

private:
    void put(char byte);
    // The next input byte, or nothing at the end of input. An LF that directly follows a CR
    // consumed before (a key or a line end) is dropped, so that CR LF counts once.
    std::optional<char> next_byte(InputMode mode);

    ByteChannel& channel_;
    std::array<char, 4096> output_{};
    std::size_t output_count_ = 0;
    bool output_closed_ = false;

    std::array<char, 512> input_{};
    std::size_t input_next_ = 0;
    std::size_t input_count_ = 0;
    bool input_ended_ = false;
    bool after_cr_ = false;
};

}  // namespace platform

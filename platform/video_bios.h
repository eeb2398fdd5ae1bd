// SPDX-License-Identifier: MIT
// The video BIOS calls the programs make (interrupt 10h): get and set the video mode, the cursor
// position of page 0, the palette registers and border (function 10h, subfunctions 00h-02h), and
// the graphics character table of the current mode (interrupt vector 43h).
#pragma once

#include <cstdint>

#include "platform/ega_adapter.h"
#include "platform/host.h"

namespace platform {

class VideoBios {
public:
    static constexpr std::uint8_t kModeText80x25 = 0x03;
    static constexpr std::uint8_t kModeEga640x350 = 0x10;

    VideoBios(EgaAdapter& ega, const HostLink& host) : ega_(ega), host_(host) {}

    void reset();

    // Function 0Fh.
    std::uint8_t get_mode() const { return mode_; }
    // Function 00h. Mode 10h clears display memory and loads the default palette and write
    // state; mode 3 leaves graphics. Other modes are not emulated and stop the program.
    void set_mode(std::uint8_t mode);

    // Functions 02h and 03h for page 0, 0-based row and column.
    void set_cursor(std::uint8_t row, std::uint8_t col);
    std::uint8_t cursor_row() const { return cursor_row_; }
    std::uint8_t cursor_col() const { return cursor_col_; }

    // Function 10h subfunction 02h: palette registers 0-15 from table[0..15], border from
    // table[16].
    void set_all_palette(const std::uint8_t table[17]);
    // Function 10h subfunction 01h.
    void set_border(std::uint8_t colour);

    // Interrupt vector 43h in mode 10h: 256 glyphs of 14 bytes.
    const std::uint8_t* graphics_character_table() const;

private:
    EgaAdapter& ega_;
    const HostLink& host_;
    std::uint8_t mode_ = kModeText80x25;
    std::uint8_t cursor_row_ = 0;
    std::uint8_t cursor_col_ = 0;
};

}  // namespace platform

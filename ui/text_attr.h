// SPDX-License-Identifier: MIT
// The colour attribute of a text cell: low byte the foreground colour index, high byte the
// background colour index (palette indices; only the low four bits of each byte take effect).
#pragma once

#include <cstdint>

namespace ui {

using TextAttr = std::uint16_t;

constexpr std::uint8_t foreground(TextAttr attr) { return attr & 0x0F; }
constexpr std::uint8_t background(TextAttr attr) { return (attr >> 8) & 0x0F; }
constexpr TextAttr make_attr(std::uint8_t background_index, std::uint8_t foreground_index) {
    return static_cast<TextAttr>((background_index << 8) | foreground_index);
}

}  // namespace ui

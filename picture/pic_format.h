// SPDX-License-Identifier: MIT
// The byte layout of the PIC pictures the program shows: a 17-byte header, the 16 EGA palette
// register values, the number of packed blocks and the blocks themselves, each with a 5-byte
// header. Shared by the loader, the writer and the picture tools.
#pragma once

#include <cstddef>
#include <cstdint>

namespace picture {

// Header fields, all 16-bit numbers little-endian.
constexpr std::size_t kIdentificationOffset = 0;  // 16 bits: kIdentification
constexpr std::size_t kWidthOffset = 2;           // 16 bits
constexpr std::size_t kHeightOffset = 4;          // 16 bits
constexpr std::size_t kXOffsetOffset = 6;         // 16 bits: where the picture sits on screen
constexpr std::size_t kYOffsetOffset = 8;         // 16 bits
constexpr std::size_t kPlaneInfoOffset = 10;      // planes in the high nibble, bits a pixel low
constexpr std::size_t kPaletteFlagOffset = 11;
constexpr std::size_t kVideoModeOffset = 12;
constexpr std::size_t kPaletteTypeOffset = 13;  // 16 bits
constexpr std::size_t kPaletteSizeOffset = 15;  // 16 bits
constexpr std::size_t kHeaderBytes = 17;

constexpr std::size_t kPaletteOffset = 17;
constexpr std::size_t kPaletteBytes = 16;
constexpr std::size_t kBlockCountOffset = 33;  // 16 bits
constexpr std::size_t kFirstBlockOffset = 35;

// A block: packed length (header included), unpacked length, run marker.
constexpr std::size_t kBlockHeaderBytes = 5;

constexpr std::uint16_t kIdentification = 0x1234;
constexpr std::uint8_t kFourPlanesOfOneBit = 0x31;
constexpr std::uint8_t kPaletteFlag = 0xFF;
constexpr std::uint8_t kVideoModeEga640x350 = 'G';
constexpr std::uint16_t kPaletteTypeEga = 3;  // one EGA palette register value per colour

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kPlaneCount = 4;
constexpr int kBytesPerLine = 80;
constexpr std::size_t kPlaneBytes = kHeight * kBytesPerLine;

}  // namespace picture

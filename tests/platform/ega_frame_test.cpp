// SPDX-License-Identifier: MIT
// The frame conversion on noisy planes and a scrambled palette: every pixel shows the palette
// colour of its four plane bits, on the fast path and the portable one alike, and a conversion
// of some lines leaves the others alone.
#include "platform/ega_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using platform::EgaAdapter;
using platform::Rgb32;

constexpr int kPixels = EgaAdapter::kWidth * EgaAdapter::kVisibleLines;

std::unique_ptr<EgaAdapter> noisy_adapter() {
    auto ega = std::make_unique<EgaAdapter>();
    std::mt19937 noise(11);
    for (int p = 0; p < EgaAdapter::kPlaneCount; ++p) {
        ega->write_sequencer(EgaAdapter::kSeqMapMask, static_cast<std::uint8_t>(1 << p));
        for (int at = 0; at < EgaAdapter::kVisibleLines * EgaAdapter::kBytesPerLine; ++at) {
            ega->write(static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(noise()));
        }
    }
    for (int i = 0; i < 16; ++i) {
        ega->set_palette_register(i, static_cast<std::uint8_t>((i * 37 + 5) & 0x3F));
    }
    return ega;
}

TEST(EgaFrame, EveryPixelShowsThePaletteColourOfItsPlaneBits) {
    const auto ega = noisy_adapter();
    std::vector<Rgb32> fast(kPixels), portable(kPixels);
    platform::convert_frame(*ega, fast.data());
    platform::convert_frame_lines_portable(*ega, portable.data(), 0, EgaAdapter::kVisibleLines - 1);
    for (int y = 0; y < EgaAdapter::kVisibleLines; ++y) {
        for (int x = 0; x < EgaAdapter::kWidth; ++x) {
            const Rgb32 expected =
                platform::ega_colour(ega->palette_register(platform::pixel_index(*ega, x, y)));
            ASSERT_EQ(fast[y * EgaAdapter::kWidth + x], expected) << x << "," << y;
            ASSERT_EQ(portable[y * EgaAdapter::kWidth + x], expected) << x << "," << y;
        }
    }
}

TEST(EgaFrame, ConvertingSomeLinesLeavesTheOthersAlone) {
    const auto ega = noisy_adapter();
    std::vector<Rgb32> whole(kPixels), part(kPixels, 0x12345678);
    platform::convert_frame(*ega, whole.data());
    platform::convert_frame_lines(*ega, part.data(), 100, 102);
    for (int i = 0; i < kPixels; ++i) {
        const int line = i / EgaAdapter::kWidth;
        ASSERT_EQ(part[i], line >= 100 && line <= 102 ? whole[i] : 0x12345678u) << "pixel " << i;
    }
}

}  // namespace

// Planar to packed conversion. Each plane byte is spread to eight one-bit lanes with a table, the
// four planes are combined into eight colour indices at once, and each index is looked up in the
// palette: a few operations per 8 pixels, no per-pixel bit walking.
#include "platform/ega_frame.h"

namespace platform {

namespace {

struct SpreadTable {
    std::array<std::uint64_t, 256> lanes{};
    constexpr SpreadTable() {
        for (int byte = 0; byte < 256; ++byte) {
            std::uint64_t value = 0;
            for (int pixel = 0; pixel < 8; ++pixel) {
                // Bit 7 is the leftmost pixel, which goes to lane 0.
                if (byte & (0x80 >> pixel)) value |= std::uint64_t{1} << (8 * pixel);
            }
            lanes[byte] = value;
        }
    }
};

constexpr SpreadTable kSpread;

}  // namespace

Rgb32 ega_colour(std::uint8_t v) {
    auto channel = [v](int primary_bit, int secondary_bit) -> std::uint32_t {
        return ((v >> primary_bit) & 1 ? 0xAA : 0) + ((v >> secondary_bit) & 1 ? 0x55 : 0);
    };
    return 0xFF000000u | (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}

std::array<Rgb32, 16> current_colours(const EgaAdapter& ega) {
    std::array<Rgb32, 16> colours{};
    for (int i = 0; i < 16; ++i) colours[i] = ega_colour(ega.palette_register(i));
    return colours;
}

void convert_frame_lines(const EgaAdapter& ega, Rgb32* pixels, int first_line, int last_line) {
    const auto colours = current_colours(ega);
    const std::uint8_t* p0 = ega.plane(0);
    const std::uint8_t* p1 = ega.plane(1);
    const std::uint8_t* p2 = ega.plane(2);
    const std::uint8_t* p3 = ega.plane(3);
    for (int line = first_line; line <= last_line; ++line) {
        const int base = line * EgaAdapter::kBytesPerLine;
        Rgb32* out = pixels + line * EgaAdapter::kWidth;
        for (int column = 0; column < EgaAdapter::kBytesPerLine; ++column) {
            const int at = base + column;
            const std::uint64_t indices = kSpread.lanes[p0[at]] | (kSpread.lanes[p1[at]] << 1) |
                                          (kSpread.lanes[p2[at]] << 2) |
                                          (kSpread.lanes[p3[at]] << 3);
            for (int pixel = 0; pixel < 8; ++pixel) {
                out[pixel] = colours[(indices >> (8 * pixel)) & 0x0F];
            }
            out += 8;
        }
    }
}

int pixel_index(const EgaAdapter& ega, int x, int y) {
    const int at = y * EgaAdapter::kBytesPerLine + x / 8;
    const int bit = 7 - (x % 8);
    int index = 0;
    for (int p = 0; p < EgaAdapter::kPlaneCount; ++p) index |= ((ega.plane(p)[at] >> bit) & 1) << p;
    return index;
}

}  // namespace platform

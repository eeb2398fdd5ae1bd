// SPDX-License-Identifier: MIT
// Planar to packed conversion. Where the compiler targets x86-64, an AVX2 path (taken when the
// processor has it) makes 32 pixels at a time: each plane's four bytes spread to one bit a pixel
// with a byte shuffle and a compare, the four planes combined into 32 colour indices, the palette
// looked up with byte shuffles and the channels interleaved into pixels. Elsewhere, a table
// spreads each plane byte to eight one-bit lanes, the four planes make eight colour indices at
// once, and each index is looked up in the palette.
#include "platform/ega_frame.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VELDRAN_FRAME_AVX2 1
#include <immintrin.h>
#endif

namespace platform {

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

namespace {

using Planes = const std::uint8_t* const[4];

// Lines [first, last] of the page into 640 pixels a line.
void convert_lines_portable(Planes planes, const Rgb32* colours, Rgb32* pixels, int first,
                            int last) {
    for (int at = first * EgaAdapter::kBytesPerLine; at < (last + 1) * EgaAdapter::kBytesPerLine;
         ++at) {
        const std::uint64_t indices =
            pixel_indices(planes[0][at], planes[1][at], planes[2][at], planes[3][at]);
        Rgb32* out = pixels + 8 * at;
        for (int pixel = 0; pixel < 8; ++pixel) {
            out[pixel] = colours[(indices >> (8 * pixel)) & 0x0F];
        }
    }
}

#ifdef VELDRAN_FRAME_AVX2
// The shuffles work within each 128-bit half, so the 32 indices are kept in the order that the
// interleaving turns into pixels 0-7, 8-15, 16-23, 24-31 of four stores: the low half holds
// pixels 0-3 of each of the four bytes, the high half pixels 4-7.
__attribute__((target("avx2"))) void convert_lines_avx2(Planes planes, const Rgb32* colours,
                                                        Rgb32* pixels, int first, int last) {
    alignas(16) std::uint8_t channels[4][16];
    for (int i = 0; i < 16; ++i) {
        for (int c = 0; c < 4; ++c)
            channels[c][i] = static_cast<std::uint8_t>(colours[i] >> (8 * c));
    }
    __m256i tables[4];
    for (int c = 0; c < 4; ++c) {
        tables[c] = _mm256_broadcastsi128_si256(
            _mm_load_si128(reinterpret_cast<const __m128i*>(channels[c])));
    }
    const __m256i blue = tables[0], green = tables[1], red = tables[2], alpha = tables[3];
    const __m256i byte_of_pixel = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                                   0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
    const auto b = [](int v) { return static_cast<char>(v); };
    const __m256i bit_of_pixel =
        _mm256_setr_epi8(b(0x80), 0x40, 0x20, 0x10, b(0x80), 0x40, 0x20, 0x10, b(0x80), 0x40, 0x20,
                         0x10, b(0x80), 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01, 0x08, 0x04, 0x02,
                         0x01, 0x08, 0x04, 0x02, 0x01, 0x08, 0x04, 0x02, 0x01);
    const __m256i weights[4] = {_mm256_set1_epi8(1), _mm256_set1_epi8(2), _mm256_set1_epi8(4),
                                _mm256_set1_epi8(8)};
    auto* to = reinterpret_cast<__m256i*>(pixels + first * EgaAdapter::kWidth);
    const int end = (last + 1) * EgaAdapter::kBytesPerLine;
    for (int at = first * EgaAdapter::kBytesPerLine; at < end; at += 4, to += 4) {
        __m256i indices = _mm256_setzero_si256();
        for (int p = 0; p < 4; ++p) {
            std::uint32_t four = 0;
            std::memcpy(&four, planes[p] + at, sizeof four);
            __m256i bits =
                _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(four)), byte_of_pixel);
            bits = _mm256_cmpeq_epi8(_mm256_and_si256(bits, bit_of_pixel), bit_of_pixel);
            indices = _mm256_or_si256(indices, _mm256_and_si256(bits, weights[p]));
        }
        const __m256i b_ = _mm256_shuffle_epi8(blue, indices);
        const __m256i g_ = _mm256_shuffle_epi8(green, indices);
        const __m256i r_ = _mm256_shuffle_epi8(red, indices);
        const __m256i a_ = _mm256_shuffle_epi8(alpha, indices);
        const __m256i bg_low = _mm256_unpacklo_epi8(b_, g_), bg_high = _mm256_unpackhi_epi8(b_, g_);
        const __m256i ra_low = _mm256_unpacklo_epi8(r_, a_), ra_high = _mm256_unpackhi_epi8(r_, a_);
        _mm256_storeu_si256(to + 0, _mm256_unpacklo_epi16(bg_low, ra_low));
        _mm256_storeu_si256(to + 1, _mm256_unpackhi_epi16(bg_low, ra_low));
        _mm256_storeu_si256(to + 2, _mm256_unpacklo_epi16(bg_high, ra_high));
        _mm256_storeu_si256(to + 3, _mm256_unpackhi_epi16(bg_high, ra_high));
    }
}
#endif

using LinesConverter = void (*)(Planes, const Rgb32*, Rgb32*, int, int);

LinesConverter best_converter() {
#ifdef VELDRAN_FRAME_AVX2
    if (__builtin_cpu_supports("avx2")) return convert_lines_avx2;
#endif
    return convert_lines_portable;
}

}  // namespace

void convert_frame_lines(const EgaAdapter& ega, Rgb32* pixels, int first_line, int last_line) {
    static const LinesConverter convert = best_converter();
    const auto colours = current_colours(ega);
    const std::uint8_t* const planes[4] = {ega.plane(0), ega.plane(1), ega.plane(2), ega.plane(3)};
    convert(planes, colours.data(), pixels, first_line, last_line);
}

void convert_frame_lines_portable(const EgaAdapter& ega, Rgb32* pixels, int first_line,
                                  int last_line) {
    const auto colours = current_colours(ega);
    const std::uint8_t* const planes[4] = {ega.plane(0), ega.plane(1), ega.plane(2), ega.plane(3)};
    convert_lines_portable(planes, colours.data(), pixels, first_line, last_line);
}

int pixel_index(const EgaAdapter& ega, int x, int y) {
    const int at = y * EgaAdapter::kBytesPerLine + x / 8;
    const int bit = 7 - (x % 8);
    int index = 0;
    for (int p = 0; p < EgaAdapter::kPlaneCount; ++p) index |= ((ega.plane(p)[at] >> bit) & 1) << p;
    return index;
}

}  // namespace platform

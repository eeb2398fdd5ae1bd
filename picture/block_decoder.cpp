// SPDX-License-Identifier: MIT
#include "picture/block_decoder.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "picture/pic_format.h"

namespace picture {

void ExpandedBytes::put_span_across_rooms(const std::uint8_t* bytes, std::size_t count) {
    for (;;) {
        const std::size_t piece = std::min(count, room());
        std::memcpy(next_, bytes, piece);
        next_ += piece;
        bytes += piece;
        count -= piece;
        if (count == 0) return;
        make_room();
    }
}

void ExpandedBytes::put_run_across_rooms(std::uint8_t value, std::uint64_t count) {
    for (;;) {
        const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, room()));
        std::memset(next_, value, piece);
        next_ += piece;
        count -= piece;
        if (count == 0) return;
        make_room();
    }
}

namespace {

// The longest run item: marker, 0, 16-bit count, value.
constexpr std::size_t kLongestRunItem = 5;

// The number of bytes from `at` up to the first `marker` before `end`, or up to `end`. Most
// stretches of literal bytes are short, so the bytes are compared 16 at a time with SSE2, or 8 at
// a time in a 64-bit word where there is none: a byte equal to the marker is a zero byte of the
// word XOR eight markers, and the lowest zero byte is found without a branch for each byte.
std::size_t until_marker(const std::uint8_t* at, const std::uint8_t* end, std::uint8_t marker) {
    const std::uint8_t* const from = at;
#if defined(__SSE2__)
    const __m128i markers = _mm_set1_epi8(static_cast<char>(marker));
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, markers)));
        if (hits != 0) return static_cast<std::size_t>(at - from) + std::countr_zero(hits);
    }
#else
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        const std::uint64_t markers = kOnes * marker;
        for (; end - at >= 8; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, sizeof word);
            const std::uint64_t x = word ^ markers;
            const std::uint64_t zero_bytes = (x - kOnes) & ~x & (kOnes << 7);
            if (zero_bytes != 0) {
                return static_cast<std::size_t>(at - from) + std::countr_zero(zero_bytes) / 8;
            }
        }
    }
#endif
    while (at != end && *at != marker) ++at;
    return static_cast<std::size_t>(at - from);
}

}  // namespace

BlockEnd decode_block(PieceReader& in, ExpandedBytes& out) {
    std::uint16_t packed_length = 0, unpacked_length = 0;
    std::uint8_t marker = 0;
    if (!in.take_word(packed_length) || !in.take_word(unpacked_length) || !in.take(marker)) {
        return BlockEnd::file_ended;
    }
    long packed_left = static_cast<long>(packed_length) - static_cast<long>(kBlockHeaderBytes);
    // Bytes still to be put before the block is complete.
    std::uint64_t left = unpacked_length != 0 ? unpacked_length : std::uint64_t{1} << 32;
    // Puts a run whose item has been taken; true when the block ends with it.
    const auto put_run = [&](std::uint8_t value, std::uint32_t count) {
        if (count == 0) count = 1;  // a 16-bit count of 0
        if (count >= left) {
            out.put_run(value, left);
            return true;
        }
        out.put_run(value, count);
        left -= count;
        return packed_left < 0;
    };

    for (;;) {
        const std::uint8_t* window = nullptr;
        const std::size_t untaken = in.untaken(window);
        if (untaken == 0) return BlockEnd::file_ended;
        const std::uint8_t* at = window;
        const std::uint8_t* const end = window + untaken;
        const auto taken = [&] { return static_cast<std::size_t>(at - window); };

        // The items that lie wholly in the window, decoded straight from it.
        while (at != end) {
            const auto in_window = static_cast<std::size_t>(end - at);
            if (*at != marker) {
                // A stretch of literal bytes, up to the next marker, the window's end or the
                // block's completion, whichever comes first.
                const std::size_t stretch =
                    until_marker(at, at + std::min<std::uint64_t>(in_window, left), marker);
                out.put_span(at, stretch, in_window);
                at += stretch;
                packed_left -= static_cast<long>(stretch);
                left -= stretch;
                if (left == 0) {
                    in.take_bytes(taken());
                    return BlockEnd::complete;
                }
                continue;
            }
            if (in_window < 3 || (at[1] == 0 && in_window < kLongestRunItem)) break;
            bool ends = false;
            if (at[1] != 0) {
                packed_left -= 3;
                ends = put_run(at[2], at[1]);
                at += 3;
            } else {
                packed_left -= 5;
                ends = put_run(at[4], static_cast<std::uint32_t>(at[2] | (at[3] << 8)));
                at += 5;
            }
            if (ends) {
                in.take_bytes(taken());
                return BlockEnd::complete;
            }
        }
        in.take_bytes(taken());
        if (at == end) continue;

        // A run item that the window's end cuts: taken a byte at a time, across the refill.
        std::uint8_t short_count = 0, value = 0;
        in.take_bytes(1);
        if (!in.take(short_count)) return BlockEnd::file_ended;
        std::uint32_t count = short_count;
        packed_left -= 2;
        if (short_count == 0) {
            std::uint16_t long_count = 0;
            if (!in.take_word(long_count)) return BlockEnd::file_ended;
            packed_left -= 2;
            count = long_count;
        }
        if (!in.take(value)) return BlockEnd::file_ended;
        --packed_left;
        if (put_run(value, count)) return BlockEnd::complete;
    }
}

}  // namespace picture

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

// What decoding the items of one window of the stream came to.
enum class WindowEnd {
    used_up,         // every item in it was decoded; the next window follows
    run_cut,         // the window ends inside a run item
    block_complete,  // the block's unpacked length has been put, or a run overdrew it
    file_ended,      // the stream has nothing left
};

// The items of one block after its header: the bytes still to be put, the packed bytes the
// block's length still allows, and its marker.
class BlockItems {
public:
    BlockItems(PieceReader& in, ExpandedBytes& out, std::uint8_t marker,
               std::uint16_t packed_length, std::uint16_t unpacked_length)
        : in_(in),
          out_(out),
          marker_(marker),
          packed_left_(static_cast<long>(packed_length) - static_cast<long>(kBlockHeaderBytes)),
          left_(unpacked_length != 0 ? unpacked_length : std::uint64_t{1} << 32) {}

    BlockEnd decode() {
        for (;;) {
            switch (decode_window()) {
                case WindowEnd::used_up:
                    continue;
                case WindowEnd::run_cut:
                    if (take_cut_run()) return BlockEnd::complete;
                    if (file_ended_) return BlockEnd::file_ended;
                    continue;
                case WindowEnd::block_complete:
                    return BlockEnd::complete;
                case WindowEnd::file_ended:
                    return BlockEnd::file_ended;
            }
        }
    }

private:
    // The items that lie wholly in the stream's window, decoded straight from it.
    WindowEnd decode_window() {
        const std::uint8_t* window = nullptr;
        const std::size_t untaken = in_.untaken(window);
        if (untaken == 0) return WindowEnd::file_ended;
        const std::uint8_t* at = window;
        const std::uint8_t* const end = window + untaken;
        WindowEnd result = WindowEnd::used_up;
        while (at != end) {
            const auto in_window = static_cast<std::size_t>(end - at);
            if (*at != marker_) {
                at += put_stretch(at, in_window);
                if (left_ != 0) continue;
                result = WindowEnd::block_complete;
                break;
            }
            if (in_window < 3 || (at[1] == 0 && in_window < kLongestRunItem)) {
                result = WindowEnd::run_cut;
                break;
            }
            const bool long_count = at[1] == 0;
            packed_left_ -= long_count ? 5 : 3;
            const bool ends = long_count
                                  ? put_run(at[4], static_cast<std::uint32_t>(at[2] | (at[3] << 8)))
                                  : put_run(at[2], at[1]);
            at += long_count ? 5 : 3;
            if (!ends) continue;
            result = WindowEnd::block_complete;
            break;
        }
        in_.take_bytes(static_cast<std::size_t>(at - window));
        return result;
    }

    // Puts the stretch of literal bytes at `at`, up to the next marker, the window's end or the
    // block's completion, whichever comes first; gives its length.
    std::size_t put_stretch(const std::uint8_t* at, std::size_t in_window) {
        const std::size_t stretch =
            until_marker(at, at + std::min<std::uint64_t>(in_window, left_), marker_);
        out_.put_span(at, stretch, in_window);
        packed_left_ -= static_cast<long>(stretch);
        left_ -= stretch;
        return stretch;
    }

    // A run item that the window's end cuts, taken a byte at a time across the refill; true when
    // the block ends with it, false (file_ended_ set) when the stream ends inside it.
    bool take_cut_run() {
        std::uint8_t short_count = 0, value = 0;
        in_.take_bytes(1);
        if (!in_.take(short_count)) return stream_ended();
        std::uint32_t count = short_count;
        packed_left_ -= 2;
        if (short_count == 0) {
            std::uint16_t long_count = 0;
            if (!in_.take_word(long_count)) return stream_ended();
            packed_left_ -= 2;
            count = long_count;
        }
        if (!in_.take(value)) return stream_ended();
        --packed_left_;
        return put_run(value, count);
    }

    bool stream_ended() {
        file_ended_ = true;
        return false;
    }

    // Puts a run whose item has been taken; true when the block ends with it.
    bool put_run(std::uint8_t value, std::uint32_t count) {
        if (count == 0) count = 1;  // a 16-bit count of 0
        if (count >= left_) {
            out_.put_run(value, left_);
            return true;
        }
        out_.put_run(value, count);
        left_ -= count;
        return packed_left_ < 0;
    }

    PieceReader& in_;
    ExpandedBytes& out_;
    const std::uint8_t marker_;
    long packed_left_;
    // Bytes still to be put before the block is complete.
    std::uint64_t left_;
    bool file_ended_ = false;
};

}  // namespace

BlockEnd decode_block(PieceReader& in, ExpandedBytes& out) {
    std::uint16_t packed_length = 0, unpacked_length = 0;
    std::uint8_t marker = 0;
    if (!in.take_word(packed_length) || !in.take_word(unpacked_length) || !in.take(marker)) {
        return BlockEnd::file_ended;
    }
    return BlockItems(in, out, marker, packed_length, unpacked_length).decode();
}

}  // namespace picture

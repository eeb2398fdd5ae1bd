// SPDX-License-Identifier: MIT
// The packed blocks of a picture file: each block's header, then its items (literal bytes, and
// runs introduced by the block's marker) expanded into a stream of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "picture/piece_reader.h"

namespace picture {

// Where the expanded bytes go, in the order they are expanded: a room of memory the decoder
// fills with plain memset and memcpy. When the room is full and more bytes come, make_room()
// takes what it holds and gives a fresh room, so whoever owns the bytes sees them a roomful at a
// time and the decoder never stops to ask where each byte goes.
class ExpandedBytes {
public:
    // `count` bytes copied from `bytes`.
    void put_span(const std::uint8_t* bytes, std::size_t count) {
        if (count > room()) return put_span_across_rooms(bytes, count);
        std::memcpy(next_, bytes, count);
        next_ += count;
    }

    // put_span when `readable` bytes (at least `count`) can be read from `bytes`.
    void put_span(const std::uint8_t* bytes, std::size_t count, std::size_t readable) {
        if (count <= kShortPut && readable >= kShortPut && room() >= kShortPut) {
            std::memcpy(next_, bytes, kShortPut);
            next_ += count;
            return;
        }
        put_span(bytes, count);
    }

    // `count` bytes of `value`.
    void put_run(std::uint8_t value, std::uint64_t count) {
        if (count <= kShortPut && room() >= kShortPut) {
            std::memset(next_, value, kShortPut);
            next_ += count;
            return;
        }
        if (count > room()) return put_run_across_rooms(value, count);
        std::memset(next_, value, static_cast<std::size_t>(count));
        next_ += count;
    }

protected:
    ExpandedBytes() = default;
    ExpandedBytes(const ExpandedBytes&) = delete;
    ExpandedBytes& operator=(const ExpandedBytes&) = delete;
    ~ExpandedBytes() = default;

    // The room is [begin, end); the next byte goes to begin.
    void set_room(std::uint8_t* begin, std::uint8_t* end) {
        next_ = begin;
        end_ = end;
    }
    // Where the next byte goes: the bytes of the room before it have been put.
    std::uint8_t* next() const { return next_; }

    // Called when the room is full (next() is its end) and bytes remain to be put: takes the
    // room's bytes and calls set_room with a room of at least one byte.
    virtual void make_room() = 0;

private:
    // Most stretches and runs are short: a fixed-size copy or fill, which needs no call, puts
    // them. The bytes it stores past the short put are room not put yet, which later bytes
    // replace.
    static constexpr std::size_t kShortPut = 64;

    std::size_t room() const { return static_cast<std::size_t>(end_ - next_); }
    void put_span_across_rooms(const std::uint8_t* bytes, std::size_t count);
    void put_run_across_rooms(std::uint8_t value, std::uint64_t count);

    std::uint8_t* next_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

enum class BlockEnd { complete, file_ended };

// Decodes the block that starts at the stream's position into `out`: its 5-byte header (packed
// length, unpacked length, marker), then items until its unpacked length has been put (a run is
// cut there; an unpacked length of 0 stands for 2^32 bytes), or until a run leaves the packed
// bytes overdrawn. A 16-bit run count of 0 puts the value once. The stream stays wherever
// decoding stopped: the packed length only limits runs, it is not used to skip ahead.
// file_ended when the stream ends before the block is complete; what was expanded is put.
BlockEnd decode_block(PieceReader& in, ExpandedBytes& out);

}  // namespace picture

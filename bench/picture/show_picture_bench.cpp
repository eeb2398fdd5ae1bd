// SPDX-License-Identifier: MIT
// The PIC loader on each shipped picture of the run directory (file reads included), next to a
// plain loop that does the least the same picture needs: it reads the file in the same pieces
// and decodes it into four planes in memory (runs by memset, literal stretches by memcpy, the
// marker looked for 16 bytes at a time), and next to a memcpy of the 112,000 bytes that showing a
// picture writes into the four planes. The loader's figure over the plain loop's is the cost of
// its parts and of writing the display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "buffers/shared_buffers.h"
#include "picture/pic_format.h"
#include "picture/picture_file_check.h"
#include "picture/show_picture.h"
#include "platform/dos_file.h"
#include "platform/pc.h"
#include "tools/shared_picture/shown_picture.h"

namespace {

constexpr std::size_t kPictureBytes = picture::kPlaneCount * picture::kPlaneBytes;

std::string shipped_path(const char* file_name) {
    return std::string(VELDRAN_RUN_DIR) + "/" + file_name;
}

bool file_exists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

// The plain loop. Each plane's bytes are kept in the order they come, bottom line first; bytes
// past a plane's 350 lines and blocks past plane 3 are dropped, which the shipped pictures have
// none of.
class PlainLoop {
public:
    using Plane = std::array<std::uint8_t, picture::kPlaneBytes>;

    bool decode(const char* path) {
        const int handle = platform::dos_open_read(path);
        if (handle == platform::kNoFile) return false;
        handle_ = handle;
        at_ = end_ = window_.data();
        last_piece_ = false;
        const bool decoded = decode_file();
        platform::dos_close(handle);
        return decoded;
    }

    const Plane& plane(int p) const { return planes_[static_cast<std::size_t>(p)]; }

private:
    bool refill() {
        if (last_piece_) return false;
        const std::size_t got = platform::dos_read(handle_, window_.data(), window_.size());
        last_piece_ = got < window_.size();
        at_ = window_.data();
        end_ = at_ + got;
        return got != 0;
    }
    bool byte(std::uint8_t& b) {
        if (at_ == end_ && !refill()) return false;
        b = *at_++;
        return true;
    }
    bool word(std::uint16_t& w) {
        std::uint8_t low = 0, high = 0;
        if (!byte(low) || !byte(high)) return false;
        w = static_cast<std::uint16_t>(low | (high << 8));
        return true;
    }

    bool decode_file() {
        std::uint8_t ignored = 0;
        for (std::size_t i = 0; i < picture::kBlockCountOffset; ++i) {
            if (!byte(ignored)) return false;
        }
        std::uint16_t blocks = 0;
        if (!word(blocks)) return false;
        const int per_plane = std::max(blocks / picture::kPlaneCount, 1);
        filled_ = {};
        for (int block = 0; block < blocks; ++block) {
            const int p = block / per_plane;
            if (p >= picture::kPlaneCount) break;
            if (!decode_block(planes_[static_cast<std::size_t>(p)].data(),
                              filled_[static_cast<std::size_t>(p)])) {
                return false;
            }
        }
        return true;
    }

    // The number of bytes from `at` to the first `marker` before `end`, or to `end`.
    static std::size_t until_marker(const std::uint8_t* at, const std::uint8_t* end,
                                    std::uint8_t marker) {
        const std::uint8_t* from = at;
#if defined(__SSE2__)
        const __m128i markers = _mm_set1_epi8(static_cast<char>(marker));
        for (; end - at >= 16; at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, markers));
            if (hits != 0) return static_cast<std::size_t>(at - from) + __builtin_ctz(hits);
        }
#endif
        while (at != end && *at != marker) ++at;
        return static_cast<std::size_t>(at - from);
    }

    bool decode_block(std::uint8_t* plane, std::size_t& filled) {
        std::uint16_t packed = 0, unpacked = 0;
        std::uint8_t marker = 0;
        if (!word(packed) || !word(unpacked) || !byte(marker)) return false;
        long packed_left = static_cast<long>(packed) - 5;
        std::uint64_t left = unpacked != 0 ? unpacked : std::uint64_t{1} << 32;
        while (left > 0) {
            if (at_ == end_ && !refill()) return false;
            if (*at_ != marker) {
                const std::uint8_t* limit =
                    at_ + std::min<std::uint64_t>(static_cast<std::size_t>(end_ - at_), left);
                const std::size_t stretch = 1 + until_marker(at_ + 1, limit, marker);
                const std::size_t kept = std::min(stretch, picture::kPlaneBytes - filled);
                std::memcpy(plane + filled, at_, kept);
                filled += kept;
                at_ += stretch;
                packed_left -= static_cast<long>(stretch);
                left -= stretch;
                continue;
            }
            std::uint32_t count = 0;
            std::uint8_t value = 0;
            if (end_ - at_ >= 5) {
                count = at_[1];
                if (count != 0) {
                    value = at_[2];
                    at_ += 3;
                    packed_left -= 3;
                } else {
                    count = static_cast<std::uint32_t>(at_[2] | (at_[3] << 8));
                    value = at_[4];
                    at_ += 5;
                    packed_left -= 5;
                }
            } else {
                std::uint8_t short_count = 0;
                ++at_;
                if (!byte(short_count)) return false;
                count = short_count;
                packed_left -= 2;
                if (count == 0) {
                    std::uint16_t long_count = 0;
                    if (!word(long_count)) return false;
                    count = long_count;
                    packed_left -= 2;
                }
                if (!byte(value)) return false;
                --packed_left;
            }
            if (count == 0) count = 1;
            const std::uint64_t run = std::min<std::uint64_t>(count, left);
            const auto kept = static_cast<std::size_t>(
                std::min<std::uint64_t>(run, picture::kPlaneBytes - filled));
            std::memset(plane + filled, value, kept);
            filled += kept;
            left -= run;
            if (packed_left < 0) break;
        }
        return true;
    }

    int handle_ = platform::kNoFile;
    std::array<std::uint8_t, picture::kPictureWindowBytes> window_{};
    const std::uint8_t* at_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    bool last_piece_ = false;
    std::array<Plane, picture::kPlaneCount> planes_{};
    std::array<std::size_t, picture::kPlaneCount> filled_{};
};

// Whether the plain loop's planes are what show_picture put on page 0: stream byte i of a plane
// lies on line 350 - i / 80, column i % 80.
bool same_planes(const PlainLoop& loop) {
    const platform::EgaAdapter& ega = platform::pc().ega();
    for (int p = 0; p < picture::kPlaneCount; ++p) {
        for (std::size_t i = 0; i < picture::kPlaneBytes; ++i) {
            const std::size_t line = picture::kHeight - i / picture::kBytesPerLine;
            const std::size_t offset = line * picture::kBytesPerLine + i % picture::kBytesPerLine;
            if (ega.plane(p)[offset] != loop.plane(p)[i]) return false;
        }
    }
    return true;
}

// Whether the shipped picture at `path` can be opened; the benchmark is skipped when not.
bool shipped_file_ready(benchmark::State& state, const std::string& path) {
    if (file_exists(path)) return true;
    state.SkipWithError(("cannot open " + path).c_str());
    return false;
}

void show_shipped_picture(benchmark::State& state, const char* file_name) {
    const std::string path = shipped_path(file_name);
    if (!shipped_file_ready(state, path)) return;
    std::vector<char> buffer(picture::kPictureWindowBytes);
    platform::pc().video_bios().set_mode(0x10);
    for (auto _ : state) {
        std::strcpy(buffer.data(), path.c_str());
        picture::show_picture(buffer.data(), 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}

void decode_in_plain_loop(benchmark::State& state, const char* file_name) {
    const std::string path = shipped_path(file_name);
    if (!shipped_file_ready(state, path)) return;
    static PlainLoop loop;
    if (!shared_picture::show_pic_file(path.c_str()).empty() || !loop.decode(path.c_str()) ||
        !same_planes(loop)) {
        state.SkipWithError("the plain loop's planes differ from show_picture's");
        return;
    }
    for (auto _ : state) {
        loop.decode(path.c_str());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}

// A tablet's picture as the program shows it: its blocks walked to the file's end through the
// whole picture buffer, then the picture shown from the same opening. Beside show_shipped_picture
// it is the cost of the walk.
void show_whole_shipped_picture(benchmark::State& state, const char* file_name) {
    const std::string path = shipped_path(file_name);
    if (!shipped_file_ready(state, path)) return;
    std::vector<char> buffer(buffers::kPictureBufferBytes);
    platform::pc().video_bios().set_mode(0x10);
    for (auto _ : state) {
        std::strcpy(buffer.data(), path.c_str());
        benchmark::DoNotOptimize(picture::show_whole_picture(buffer.data(), buffer.size(), 0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}

void copy_picture_bytes(benchmark::State& state) {
    std::vector<std::uint8_t> from(kPictureBytes, 0x5A), to(kPictureBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), kPictureBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}

}  // namespace

#define PICTURE_BENCHMARKS(name)                                                                \
    BENCHMARK_CAPTURE(show_shipped_picture, name, #name ".pic")->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(decode_in_plain_loop, name, #name ".pic")->Unit(benchmark::kMicrosecond)

PICTURE_BENCHMARKS(b_cross);
PICTURE_BENCHMARKS(air);
PICTURE_BENCHMARKS(water);
PICTURE_BENCHMARKS(fire);
PICTURE_BENCHMARKS(earth);
BENCHMARK_CAPTURE(show_whole_shipped_picture, water, "water.pic")->Unit(benchmark::kMicrosecond);
BENCHMARK(copy_picture_bytes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

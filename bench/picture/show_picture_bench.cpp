// SPDX-License-Identifier: MIT
// The PIC loader on each shipped picture of the run directory (file reads included), next to a
// memcpy of the 112,000 bytes that showing a picture writes into the four planes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "picture/show_picture.h"
#include "platform/pc.h"

namespace {

constexpr std::size_t kPictureBytes = 4 * 350 * 80;

void show_shipped_picture(benchmark::State& state, const char* file_name) {
    const std::string path = std::string(VELDRAN_RUN_DIR) + "/" + file_name;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
    } else {
        state.SkipWithError(("cannot open " + path).c_str());
        return;
    }
    std::vector<char> buffer(picture::kPictureWindowBytes);
    platform::pc().video_bios().set_mode(0x10);
    for (auto _ : state) {
        std::strcpy(buffer.data(), path.c_str());
        picture::show_picture(buffer.data(), 0);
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

BENCHMARK_CAPTURE(show_shipped_picture, b_cross, "b_cross.pic")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(show_shipped_picture, air, "air.pic")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(show_shipped_picture, water, "water.pic")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(show_shipped_picture, fire, "fire.pic")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(show_shipped_picture, earth, "earth.pic")->Unit(benchmark::kMicrosecond);
BENCHMARK(copy_picture_bytes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// SPDX-License-Identifier: MIT
// What the window host pays for each presented frame: the planar page turned into 640x350 32-bit
// pixels, next to a plain copy of the same output size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/ega_frame.h"

namespace {

// Times the conversion of one full page of planar pixels against a memcpy of equally many output
// bytes. The page comes from a static adapter, filled with pseudo-random bytes on the first call
// and reused afterwards; the fixed seed gives every run the same picture. Both loops write to
// buffers allocated before timing starts.
platform::EgaAdapter& busy_adapter() {
    static platform::EgaAdapter ega;
    static bool filled = false;
    if (!filled) {
        std::uint32_t seed = 1;
        for (int p = 0; p < 4; ++p) {
            ega.write_sequencer(platform::EgaAdapter::kSeqMapMask,
                                static_cast<std::uint8_t>(1 << p));
            for (int at = 0; at < 350 * 80; ++at) {
                seed = seed * 1103515245u + 12345u;
                // Takes bits 16 to 23 of the seed, because the low bits of such a generator repeat
                // after very few steps. The first byte written is 198, from seed 1103527590.
                ega.write(static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(seed >> 16));
            }
        }
        filled = true;
    }
    return ega;
}

void BM_ConvertFrame(benchmark::State& state) {
    auto& ega = busy_adapter();
    std::vector<platform::Rgb32> pixels(640 * 350);
    for (auto _ : state) {
        platform::convert_frame(ega, pixels.data());
        benchmark::DoNotOptimize(pixels.data());
        // Makes the compiler treat the pixels as read, so the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(pixels.size() * sizeof(platform::Rgb32)));
}
BENCHMARK(BM_ConvertFrame);

void BM_MemcpyFrameSized(benchmark::State& state) {
    std::vector<platform::Rgb32> from(640 * 350, 0x12345678), to(640 * 350);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(platform::Rgb32));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(to.size() * sizeof(platform::Rgb32)));
}
BENCHMARK(BM_MemcpyFrameSized);

}  // namespace

// SPDX-License-Identifier: MIT
// What a pop-up costs before its contents are drawn: opening and closing the program's largest
// window, the dictionary window of 13 rows by 79 columns (a 57,512-byte save-under), over a
// busy screen with the program's globals in place; beside it, two memcpys of the save-under.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "ui/mouse.h"
#include "ui/saved_block.h"
#include "ui/screen.h"
#include "ui/text_cursor.h"
#include "ui/window.h"

namespace {

void fill_with_noise(platform::EgaAdapter& ega) {
    std::uint32_t seed = 1;
    for (int p = 0; p < 4; ++p) {
        ega.write_sequencer(platform::EgaAdapter::kSeqMapMask, static_cast<std::uint8_t>(1 << p));
        for (int at = 0; at < 350 * 80; ++at) {
            seed = seed * 1103515245u + 12345u;
            ega.write(static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(seed >> 16));
        }
    }
    ega.write_sequencer(platform::EgaAdapter::kSeqMapMask, 0x0F);
}

void BM_OpenAndCloseLargestWindow(benchmark::State& state) {
    auto& pc = platform::pc();
    platform::headless::HeadlessHost host(pc);
    pc.attach_host(&host);
    pc.power_on();
    ui::text_cursor_reset();
    {
        ui::Screen screen;
        ui::Mouse mouse;
        ui::text_cursor_hide();
        ui::Mouse::show();
        fill_with_noise(pc.ega());
        for (auto _ : state) {
            ui::Window window(7, 1, 19, 79, 0x0407, ui::kFrameDouble);
            window.open();
            window.close();
            benchmark::ClobberMemory();
        }
    }
    pc.attach_host(nullptr);
}
BENCHMARK(BM_OpenAndCloseLargestWindow)->Unit(benchmark::kMicrosecond);

// The floor under the figure above: the save-under copied out and back in with two memcpys.
void BM_MemcpyWindowSaveUnder(benchmark::State& state) {
    const std::size_t bytes = ui::saved_block_bytes(13, 79);
    std::vector<std::uint8_t> screen(bytes, 0x5A), saved(bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.data());
        std::memcpy(saved.data(), screen.data(), bytes);
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), saved.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(2 * bytes));
}
BENCHMARK(BM_MemcpyWindowSaveUnder)->Unit(benchmark::kMicrosecond);

}  // namespace

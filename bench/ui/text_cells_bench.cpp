// SPDX-License-Identifier: MIT
// The cost of the toolkit's drawing through the EGA registers: a full line of text, and saving
// and restoring the largest window's rectangle (13 rows by 79 columns).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/pc.h"
#include "ui/saved_block.h"
#include "ui/text_cells.h"
#include "ui/text_cursor.h"

namespace {

void set_up_screen() {
    platform::pc().power_on();
    platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
    ui::text_cursor_reset();
    ui::text_cursor_hide();
}

void BM_PutText80Cells(benchmark::State& state) {
    set_up_screen();
    const std::string line(80, 'M');
    for (auto _ : state) ui::put_text(12, 1, 0x0407, line.c_str());
    state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_PutText80Cells);

void BM_SaveBlock13x79(benchmark::State& state) {
    set_up_screen();
    std::vector<std::uint8_t> buffer(ui::saved_block_bytes(13, 79));
    for (auto _ : state) {
        ui::save_block(7, 1, 19, 79, buffer.data());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_SaveBlock13x79);

void BM_RestoreBlock13x79(benchmark::State& state) {
    set_up_screen();
    std::vector<std::uint8_t> buffer(ui::saved_block_bytes(13, 79));
    ui::save_block(7, 1, 19, 79, buffer.data());
    for (auto _ : state) ui::restore_block(7, 1, 19, 79, buffer.data());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_RestoreBlock13x79);

}  // namespace

// SPDX-License-Identifier: MIT
// What the tablet screen costs per user action, on the shipped tablets and pictures with the
// program's globals in place: choosing a tablet (its picture, bar, letters and panel), a click on
// a spirit square (four names and the panel refresh), and building the spellings of a Senior.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

#include "buffers/shared_buffers.h"
#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "platform/text_file.h"
#include "tablet/alternatives.h"
#include "tablet/open_tablet.h"
#include "tablet/picture_click.h"
#include "ui/colour_scheme.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/text_cursor.h"

namespace {

constexpr ui::MenuDef kMenu = {"Enochian", 0, 0, nullptr};

// The program's world on the headless PC, run from the run directory so the pictures are found.
class TabletWorld {
public:
    TabletWorld() : host_(platform::pc()) {
        std::filesystem::current_path(VELDRAN_RUN_DIR);
        auto& pc = platform::pc();
        pc.attach_host(&host_);
        pc.power_on();
        ui::text_cursor_reset();
        buffers::allocate_shared_buffers();
        const auto length =
            platform::read_text_file("spirit.txt", buffers::spirit_text, buffers::kSpiritTextBytes);
        buffers::spirit_text_length = static_cast<std::uint16_t>(length.value_or(0));
        buffers::spirit_text[buffers::spirit_text_length] = '\0';
        ui::text_cursor_hide();
        ui::Mouse::show();
    }
    ~TabletWorld() { platform::pc().attach_host(nullptr); }

private:
    platform::headless::HeadlessHost host_;
    ui::ColourScheme colours_;
    ui::Screen screen_;
    ui::Mouse mouse_;
};

void BM_OpenTablet(benchmark::State& state) {
    TabletWorld world;
    int key = 1;
    for (auto _ : state) {
        tablet::open_tablet(key, kMenu);
        key = key % 4 + 1;
    }
}
BENCHMARK(BM_OpenTablet)->Unit(benchmark::kMicrosecond);

void BM_SpiritSquareClick(benchmark::State& state) {
    TabletWorld world;
    tablet::open_tablet(3, kMenu);
    // Two spirit squares of different sub-quadrants, so every click blanks and rewrites the names.
    bool first = true;
    for (auto _ : state) {
        tablet::on_picture_click(first ? 64 : 245, first ? 112 : 250);
        first = !first;
    }
}
BENCHMARK(BM_SpiritSquareClick)->Unit(benchmark::kMicrosecond);

void BM_BuildSeniorSpellings(benchmark::State& state) {
    TabletWorld world;
    tablet::open_tablet(3, kMenu);
    buffers::tablet_state->senior_being_chosen = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tablet::build_alternatives(tablet::SpelledName::senior));
    }
}
BENCHMARK(BM_BuildSeniorSpellings);

}  // namespace

// SPDX-License-Identifier: MIT
// The dictionary window's searches as the user meets them, over a full 40,000-byte dictionary
// on the headless PC: open the window, pick the method, type, list the lines five to a page
// with a key at every wait, close. Next to search_bench's bare scans this shows what the
// drawing adds. The "pages" counter is the screens of results one search shows; the cost of a
// page is the difference between two cases divided by the difference of their pages.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/dictionary/full_dictionary.h"
#include "buffers/shared_buffers.h"
#include "dictionary/dictionary_window.h"
#include "platform/host/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/colours.h"
#include "ui/colour_scheme.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/text_cursor.h"

namespace {

constexpr std::uint16_t kEnter = 0x1C0D;
constexpr std::uint16_t kSpace = 0x3920;

// One window search: `method` and `input` typed, every key wait answered with a blank key.
void WindowSearch(benchmark::State& state, char method, const std::string& input) {
    auto& pc = platform::pc();
    platform::headless::HeadlessHost host(pc);
    pc.attach_host(&host);
    pc.power_on();
    ui::text_cursor_reset();
    buffers::allocate_shared_buffers();
    const std::string& text = dictionary_bench::full_dictionary();
    std::memcpy(buffers::dictionary_text, text.data(), text.size());
    buffers::dictionary_text[text.size()] = '\0';
    buffers::dictionary_length = static_cast<std::uint16_t>(text.size());

    std::int64_t waits = 0;
    host.on_exhausted([&] {
        ++waits;
        host.key(kSpace);
    });
    {
        ui::ColourScheme colours;
        ui::Screen screen;
        ui::Mouse mouse;
        ui::text_cursor_hide();
        colours.normal = shell::kMainScreenColours;
        for (auto _ : state) {
            host.type(std::string(1, method) + input);
            host.key(kEnter);
            dictionary::dictionary_window();
        }
    }
    pc.attach_host(nullptr);

    // Every search ends with the window's own wait, the string search with one more of its own;
    // the rest are the pauses between pages.
    const std::int64_t per_search = method == 'w' ? 2 : 1;
    const double pages = static_cast<double>(waits) / static_cast<double>(state.iterations()) -
                         static_cast<double>(per_search) + 1;
    state.counters["pages"] = pages;
}

BENCHMARK_CAPTURE(WindowSearch, string_found_in_few_lines, 'w', std::string("BITOM"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowSearch, string_not_found, 'w', std::string("QQQQQ"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowSearch, string_in_many_lines, 'w', std::string("X"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowSearch, number_found_in_few_lines, 'n', std::string("194"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowSearch, number_not_found, 'n', std::string("-1"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

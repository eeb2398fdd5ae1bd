// SPDX-License-Identifier: MIT
// Both dictionary searches over a full 40,000-byte dictionary, next to memmem over the same bytes
// as the floor for a byte search.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <string_view>

#include "bench/dictionary/full_dictionary.h"
#include "dictionary/number_scan.h"
#include "dictionary/string_scan.h"

namespace {

using dictionary_bench::full_dictionary;

// Times whole passes over one shared text, which full_dictionary() builds on its first call,
// before the timed loop begins. A pass starts at the first byte and repeats the search until it
// reports no further match, so restarting after each hit is part of the cost. The string search
// and memmem run on the same three needles to be compared directly.
void StringSearch(benchmark::State& state, std::string_view needle) {
    const std::string& text = full_dictionary();
    auto length = static_cast<std::uint16_t>(text.size());
    for (auto _ : state) {
        // Carries the search from one match to the next, so it must return to 0 for each
        // iteration; otherwise later passes would not cover the text again.
        std::uint16_t position = 0;
        int lines = 0;
        while (dictionary::next_string_match(text.data(), length, needle, position)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Memmem(benchmark::State& state, std::string_view needle) {
    const std::string& text = full_dictionary();
    for (auto _ : state) {
        const char* p = text.data();
        const char* end = text.data() + text.size();
        int found = 0;
        while (const void* at =
                   memmem(p, static_cast<std::size_t>(end - p), needle.data(), needle.size())) {
            ++found;
            // Moving one byte past the start of a hit finds overlapping hits too, and counts
            // occurrences rather than lines. The needle must not be empty: that keeps p from
            // passing end.
            p = static_cast<const char*>(at) + 1;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void NumberSearch(benchmark::State& state, std::int16_t target) {
    const std::string& text = full_dictionary();
    auto length = static_cast<std::uint16_t>(text.size());
    for (auto _ : state) {
        std::uint16_t position = 0;
        int lines = 0;
        while (dictionary::next_number_match(text.data(), length, target, position)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(StringSearch, found_in_few_lines, std::string_view("BITOM"));
BENCHMARK_CAPTURE(Memmem, found_in_few_lines, std::string_view("BITOM"));
BENCHMARK_CAPTURE(StringSearch, not_found, std::string_view("QQQQQ"));
BENCHMARK_CAPTURE(Memmem, not_found, std::string_view("QQQQQ"));
BENCHMARK_CAPTURE(StringSearch, one_letter_in_many_lines, std::string_view("X"));
BENCHMARK_CAPTURE(Memmem, one_letter_in_many_lines, std::string_view("X"));
// Random values run from 1 to 3000, so 194 can also occur outside the planted lines, while -1 is
// never among them.
BENCHMARK_CAPTURE(NumberSearch, found_in_few_lines, std::int16_t{194});
BENCHMARK_CAPTURE(NumberSearch, not_found, std::int16_t{-1});

}  // namespace

BENCHMARK_MAIN();

// Both dictionary searches over a full 40,000-byte dictionary, next to memmem over the same bytes
// as the floor for a byte search. The dictionary is made here: entry lines of random upper-case
// words with a TAB-separated gloss and a number, and BITOM planted in five of them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "dictionary/number_scan.h"
#include "dictionary/string_scan.h"

namespace {

constexpr std::size_t kTextBytes = 40000;

std::string random_word(std::mt19937& rng, int min_letters, int max_letters) {
    std::uniform_int_distribution<int> letters(min_letters, max_letters);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::string word;
    for (int n = letters(rng); n > 0; --n)
        word += static_cast<char>(letter(rng));
    return word;
}

const std::string& full_dictionary() {
    static const std::string text = [] {
        std::mt19937 rng(1);
        std::uniform_int_distribution<int> value(1, 3000);
        std::string made = "ENOCHIAN GEMATRIC DICTIONARY\nWORD\tMEANING\tVALUE\n\n";
        int line = 0;
        while (made.size() < kTextBytes) {
            std::string word = ++line % 150 == 0 ? "BITOM" : random_word(rng, 1, 12);
            made += word + "\t" + random_word(rng, 3, 10) + " " + random_word(rng, 2, 10) + "\t." +
                    std::to_string(line % 150 == 0 ? 194 : value(rng)) + "\n";
        }
        made.resize(kTextBytes - 1);
        made += '\n';
        return made;
    }();
    return text;
}

void StringSearch(benchmark::State& state, std::string_view needle) {
    const std::string& text = full_dictionary();
    auto length = static_cast<std::uint16_t>(text.size());
    for (auto _ : state) {
        std::uint16_t position = 0;
        int lines = 0;
        while (dictionary::next_string_match(text.data(), length, needle, position))
            ++lines;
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
        while (dictionary::next_number_match(text.data(), length, target, position))
            ++lines;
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
BENCHMARK_CAPTURE(NumberSearch, found_in_few_lines, std::int16_t{194});
BENCHMARK_CAPTURE(NumberSearch, not_found, std::int16_t{-1});

}  // namespace

BENCHMARK_MAIN();

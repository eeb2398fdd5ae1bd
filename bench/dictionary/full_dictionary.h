// SPDX-License-Identifier: MIT
// A full 40,000-byte dictionary for the dictionary benchmarks, made here: a few heading lines,
// then entry lines of random upper-case words with a TAB-separated gloss and a number, with
// BITOM (number 194) planted in every 150th.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace dictionary_bench {

constexpr std::size_t kTextBytes = 40000;

inline std::string random_word(std::mt19937& rng, int min_letters, int max_letters) {
    std::uniform_int_distribution<int> letters(min_letters, max_letters);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::string word;
    for (int n = letters(rng); n > 0; --n) word += static_cast<char>(letter(rng));
    return word;
}

inline const std::string& full_dictionary() {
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

}  // namespace dictionary_bench

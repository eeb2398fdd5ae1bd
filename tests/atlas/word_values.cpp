// SPDX-License-Identifier: MIT
// word_values: for each line of standard input, the value the program gives it, one a line: the
// line put into the program's word buffer as far as it holds, then the program's word value.
// The atlas's browser check compares its calculator with these.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "buffers/shared_buffers.h"
#include "gematria/word_value.h"

int main() {
    buffers::allocate_shared_buffers();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::memset(buffers::current_word, 0, buffers::kCurrentWordBytes);
        line.copy(buffers::current_word, buffers::kCurrentWordBytes - 1);
        gematria::compute_word_value();
        std::printf("%d\n", gematria::word_value);
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// A shown line is written in the pieces between its full stops.
#include "dictsearch/print_line.h"

#include <cstring>
#include <string_view>

namespace dictsearch {

void print_line(platform::Console& console, const char* text, dictionary::Line line) {
    const char* p = text + line.begin;
    const char* end = text + line.end;
    while (p < end) {
        const void* dot = std::memchr(p, '.', static_cast<std::size_t>(end - p));
        const char* stop = dot != nullptr ? static_cast<const char*>(dot) : end;
        console.write(std::string_view(p, static_cast<std::size_t>(stop - p)));
        p = stop == end ? end : stop + 1;
    }
}

}  // namespace dictsearch

// SPDX-License-Identifier: MIT
// The buffers are obtained once here and released when the run ends.
#include "dictsearch/run_dictsearch.h"

#include <memory>

#include "dictsearch/command_loop.h"
#include "dictsearch/dictionary.h"
#include "dictsearch/search_line.h"

namespace dictsearch {

int run_dictsearch(platform::Console& console, LoadFailureReport report) {
    auto text = std::make_unique<char[]>(kDictionaryBytes + 1);
    auto line = std::make_unique<SearchLine>();
    auto length = load_dictionary(console, kDictionaryFile, text.get(), report);
    if (length) command_loop(console, Dictionary{text.get(), *length}, *line);
    console.flush();
    return length ? 0 : kExitDictionaryUnreadable;
}

}  // namespace dictsearch

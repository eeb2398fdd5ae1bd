// SPDX-License-Identifier: MIT
// Fuzzes dictsearch's command loop with arbitrary standard input, in-process over a memory
// console and a small dictionary. The first byte sets how many bytes each read delivers, as a
// pipe or a slow caller may split them. Every session must end, start with the banner, and send
// every LF as CR LF.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "dictsearch/command_loop.h"
#include "dictsearch/dictionary.h"
#include "dictsearch/search_line.h"
#include "platform/console/memory_channel.h"
#include "platform/console/text_console.h"

namespace {

constexpr std::string_view kDictionary =
    "TEST DICTIONARY\n"
    "BITOM\tFIRE\t.194\n"
    "BITOMBITOM\tTWICE\t.388\n"
    "HCOMA\tWATER\t. 427\n"
    "OTHER\tFIRE TOO\t.194.MORE\n"
    "NONE\t.\n"
    "NEGATIVE\t.-1\n"
    "LAST\t.65730";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t chunk = data[0] % 8 + 1;
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    auto text = std::make_unique<char[]>(kDictionary.size() + 1);
    std::memcpy(text.get(), kDictionary.data(), kDictionary.size());
    text[kDictionary.size()] = '\0';
    dictsearch::Dictionary dictionary{text.get(), static_cast<std::uint16_t>(kDictionary.size())};
    auto line = std::make_unique<dictsearch::SearchLine>();

    platform::MemoryChannel channel(input, chunk);
    {
        platform::TextConsole console(channel);
        dictsearch::command_loop(console, dictionary, *line);
    }
    const std::string& output = channel.output();
    if (output.rfind("\r\n\t     ENOCHIAN GEMATRIA DICTIONARY SEARCH UTILITY\r\n", 0) != 0)
        std::abort();
    for (std::size_t at = output.find('\n'); at != std::string::npos;
         at = output.find('\n', at + 1)) {
        if (at == 0 || output[at - 1] != '\r') std::abort();
    }
    return 0;
}

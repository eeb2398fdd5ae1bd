// SPDX-License-Identifier: MIT
// Fuzzes the reader of links over arbitrary text, held in a buffer of exactly its size so that
// any read past its end is caught. A link read is either refused with a sentence or written back
// into a fragment that reads again as the same link; a recorded journey is written back into a
// code that gives the same journey.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/host/shared/journey_code.h"
#include "shell/screen_link.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = std::make_unique<char[]>(size);
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(data[i]);
    const std::string_view link(text.get(), size);

    const shell::LinkReading reading = shell::read_link(link);
    check(reading.link.has_value() == reading.refusal.empty());
    if (reading.link) {
        const std::string fragment = shell::named_fragment(*reading.link);
        const shell::LinkReading again = shell::read_link(fragment);
        check(again.link.has_value());
        check(shell::named_fragment(*again.link) == fragment);
    }

    if (const auto journey = platform::decode_journey(link)) {
        const std::string code = platform::encode_journey(*journey);
        const auto back = platform::decode_journey(std::string_view(code).substr(3));
        check(back.has_value() && *back == *journey);
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// The string scan over the text's bytes. Neither program lets a search text hold an LF, so an
// occurrence lies within one line; one that starts with an LF still moves the scan on.
#include "dictionary/string_scan.h"

namespace dictionary {

std::optional<Line> next_string_match(const char* text, std::uint16_t length,
                                      std::string_view needle, std::uint16_t& position) {
    if (needle.empty() || position >= length) {
        position = length;
        return std::nullopt;
    }
    std::string_view rest(text + position, length - position);
    std::size_t found = rest.find(needle);
    if (found == std::string_view::npos) {
        position = length;
        return std::nullopt;
    }
    auto at = static_cast<std::uint16_t>(position + found);
    Line line{line_start(text, at), line_end(text, length, at)};
    position = line.end > at ? line.end : static_cast<std::uint16_t>(at + 1);
    return line;
}

}  // namespace dictionary

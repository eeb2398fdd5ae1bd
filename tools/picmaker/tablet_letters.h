// The letters of one tablet as the picture maker reads them from the tablet file: the sections
// marked 0x01 (AIR) to 0x04 (EARTH), each 13 rows of 12 blank-separated fields, a field being
// the square's principal letter followed by its variant letters.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace picmaker {

constexpr int kTabletColumns = 12;
constexpr int kTabletRows = 13;
constexpr std::size_t kMaxSquareLetters = 15;

struct TabletLetters {
    // squares[column][row]: 1 to 15 letters, the principal one first.
    std::array<std::array<std::string, kTabletRows>, kTabletColumns> squares;
};

// Parses section `key` (1-4) of `text` (line ends already LF only). The section must keep the
// layout exactly: the marker alone on its line, 13 rows of 12 fields of 1-15 bytes separated by
// single blanks, then the byte key + 1 right after the last row's line feed. Returns false with a
// one-line reason in `error` otherwise.
bool parse_tablet(std::string_view text, int key, TabletLetters& letters, std::string& error);

}  // namespace picmaker

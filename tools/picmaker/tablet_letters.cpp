// A strict reader of the tablet file for the picture maker: a section that breaks the layout
// stops the build with the reason, rather than giving a picture with missing squares.
#include "tools/picmaker/tablet_letters.h"

namespace picmaker {

namespace {

// Splits one row line (without its line feed) into its fields.
bool parse_row(std::string_view line, int row, TabletLetters& letters, std::string& error) {
    int column = 0;
    std::size_t start = 0;
    // Each turn takes the text up to the next blank, or to the end of the line for the last field.
    // A blank at the line's start or end, or two in a row, yields an empty field, which the length
    // check refuses.
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        const std::string_view field = line.substr(
            start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
        if (field.empty() || field.size() > kMaxSquareLetters) {
            error = "row " + std::to_string(row) + ": a field must hold 1 to 15 letters";
            return false;
        }
        for (char c : field) {
            // Control bytes, a carriage return among them, and bytes above '~' fail here whether
            // char is signed or not.
            if (c <= ' ' || c > '~') {
                error = "row " + std::to_string(row) + ": a field holds a byte that is no letter";
                return false;
            }
        }
        // Tested before the store, so a thirteenth field never indexes past the last column.
        if (column == kTabletColumns) {
            error = "row " + std::to_string(row) + ": more than 12 fields";
            return false;
        }
        letters.squares[column++][row] = std::string(field);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (column != kTabletColumns) {
        error = "row " + std::to_string(row) + ": fewer than 12 fields";
        return false;
    }
    return true;
}

}  // namespace

bool parse_tablet(std::string_view text, int key, TabletLetters& letters, std::string& error) {
    // The markers are raw bytes, not digits: key 4 looks for byte 0x04 and must end at byte 0x05.
    const char marker = static_cast<char>(key);
    const char end_marker = static_cast<char>(key + 1);
    std::size_t at = text.find(marker);
    if (at == std::string_view::npos) {
        error = "section " + std::to_string(key) + " has no marker";
        return false;
    }
    ++at;
    if (at >= text.size() || text[at] != '\n') {
        error = "section " + std::to_string(key) + ": text after the marker on its line";
        return false;
    }
    ++at;
    // Rows are gathered in a local copy, so the caller's letters stay unchanged when a later row
    // or the end byte fails.
    TabletLetters parsed;
    for (int row = 0; row < kTabletRows; ++row) {
        // The last row needs its line feed too; without one it counts as missing.
        const std::size_t line_end = text.find('\n', at);
        if (line_end == std::string_view::npos) {
            error = "section " + std::to_string(key) + ": fewer than 13 rows";
            return false;
        }
        if (!parse_row(text.substr(at, line_end - at), row, parsed, error)) {
            // Puts the section before parse_row's reason, as in "section 2, row 5: more than 12
            // fields".
            error = "section " + std::to_string(key) + ", " + error;
            return false;
        }
        at = line_end + 1;
    }
    // After the last row `at` may equal the text's size, so the bound is tested before the byte is
    // read.
    if (at >= text.size() || text[at] != end_marker) {
        error = "section " + std::to_string(key) + ": no end byte after row 12";
        return false;
    }
    letters = parsed;
    return true;
}

}  // namespace picmaker

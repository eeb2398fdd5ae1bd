// SPDX-License-Identifier: MIT
// Fuzzes the number rule, the line scans and the column arithmetic over arbitrary text. The first
// bytes choose a target number and a search text; the rest is the dictionary, held in a buffer of
// exactly its size so that any read past its end is caught. Each scan is checked against a plain
// line-by-line reading of the same text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "dictionary/line_layout.h"
#include "dictionary/number_rule.h"
#include "dictionary/number_scan.h"
#include "dictionary/string_scan.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The lines of `text` in order, as [begin, end) pairs, for the plain reading.
template <typename Visit>
void for_each_line(const char* text, std::uint16_t length, Visit visit) {
    std::uint16_t begin = 0;
    for (;;) {
        std::uint16_t end = begin;
        while (end < length && text[end] != '\n') ++end;
        visit(dictionary::Line{begin, end});
        if (end >= length) return;
        begin = static_cast<std::uint16_t>(end + 1);
        if (begin == length) return;  // a final LF ends the last line; no empty line follows
    }
}

void check_number_scan(const char* text, std::uint16_t length, std::int16_t target) {
    std::uint16_t position = 0;
    std::uint16_t previous_end = 0;
    bool any = false;
    for_each_line(text, length, [&](dictionary::Line line) {
        const void* dot = std::memchr(text + line.begin, '.', line.end - line.begin);
        if (dot == nullptr) return;
        auto at = static_cast<std::uint16_t>(static_cast<const char*>(dot) - text);
        if (dictionary::entry_number(text, length, at) != target) return;
        auto found = dictionary::next_number_match(text, length, target, position);
        check(found.has_value());
        check(found->begin == line.begin && found->end == line.end && position == line.end);
        check(!any || found->begin > previous_end);
        previous_end = found->end;
        any = true;
    });
    check(!dictionary::next_number_match(text, length, target, position));
    check(position == length);
}

void check_string_scan(const char* text, std::uint16_t length, std::string_view needle) {
    std::uint16_t position = 0;
    if (needle.empty() || needle.find('\n') != std::string_view::npos) {
        // Neither program searches for such a text; the scan must still end inside the text.
        int steps = 0;
        while (auto line = dictionary::next_string_match(text, length, needle, position)) {
            check(line->begin <= line->end && line->end <= length && position <= length);
            check(++steps <= length);
        }
        check(position == length);
        return;
    }
    for_each_line(text, length, [&](dictionary::Line line) {
        std::string_view shown(text + line.begin, line.end - line.begin);
        if (shown.find(needle) == std::string_view::npos) return;
        auto found = dictionary::next_string_match(text, length, needle, position);
        check(found.has_value());
        check(found->begin == line.begin && found->end == line.end && position == line.end);
    });
    check(!dictionary::next_string_match(text, length, needle, position));
    check(position == length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    auto target = static_cast<std::int16_t>(data[0] | data[1] << 8);
    std::size_t needle_length = data[2] % 16;
    data += 3;
    size -= 3;
    needle_length = needle_length < size ? needle_length : size;
    std::string_view needle(reinterpret_cast<const char*>(data), needle_length);
    data += needle_length;
    size -= needle_length;
    if (size > 0xFFFF) size = 0xFFFF;

    auto length = static_cast<std::uint16_t>(size);
    auto buffer = std::make_unique<char[]>(size > 0 ? size : 1);
    if (size > 0) std::memcpy(buffer.get(), data, size);
    const char* text = buffer.get();

    dictionary::parse_number(text, text + length);
    check_number_scan(text, length, target);
    check_number_scan(text, length,
                      dictionary::parse_number(needle.data(), needle.data() + needle.size()));
    check_string_scan(text, length, needle);
    for_each_line(text, length, [&](dictionary::Line line) {
        check(dictionary::line_start(text, line.end) == line.begin);
        check(dictionary::line_end(text, length, line.begin) == line.end);
        check(dictionary::shown_end(text + line.begin, text + line.end, 3) >= 3);
    });
    return 0;
}

// SPDX-License-Identifier: MIT
// The column arithmetic of a dictionary line shown in veldran's dictionary window, also used by
// the dictionary maker to keep every line inside the window. A column counter starts at a given
// value; a run of TABs moves it to the next of the two tab stops; a "." is hidden; every other
// byte takes one column.
#pragma once

#include <cstdint>

namespace dictionary {

constexpr std::uint16_t kFirstTabStop = 17;
constexpr std::uint16_t kSecondTabStop = 41;

// Where a run of TABs leaves the counter: 17 from below 17, else 41 from below 41, else where it
// is. There are only two tab stops, so a third TAB run in a line adds no space.
constexpr std::uint16_t tab_stop(std::uint16_t counter) {
    if (counter < kFirstTabStop) return kFirstTabStop;
    if (counter < kSecondTabStop) return kSecondTabStop;
    return counter;
}

// Walks the line [begin, end) from `counter`: calls put(counter, byte) for every byte drawn and
// blank(from, to) for the counter values [from, to) that a TAB run passes over (drawn as blanks).
// Returns the counter after the line, one past the last column drawn.
template <typename Put, typename Blank>
std::uint16_t lay_out_line(const char* begin, const char* end, std::uint16_t counter, Put put,
                           Blank blank) {
    const char* p = begin;
    while (p < end) {
        if (*p == '\t') {
            while (p < end && *p == '\t') ++p;
            std::uint16_t stop = tab_stop(counter);
            if (stop > counter) blank(counter, stop);
            counter = stop;
            continue;
        }
        if (*p != '.') {
            put(counter, *p);
            ++counter;
        }
        ++p;
    }
    return counter;
}

// The counter after showing [begin, end) from `counter`, as lay_out_line returns it.
std::uint16_t shown_end(const char* begin, const char* end, std::uint16_t counter);

}  // namespace dictionary

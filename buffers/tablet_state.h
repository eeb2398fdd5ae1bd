// SPDX-License-Identifier: MIT
// The records of the tablet engine that live among the long-lived buffers: the letter grid of the
// chosen tablet, the table of alternative spellings and the engine's own state (selection,
// alternatives states and counts). The shell allocates one of each at start-up; the tablet engine
// reads and writes them in place. Plain data, standard library only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace buffers {

constexpr int kTabletColumns = 12;
constexpr int kTabletRows = 13;
constexpr std::size_t kCellBytes = 16;  // a square's text: 1 to 15 letters and a terminator
constexpr int kSeniorCount = 6;

// One square: its principal letter first, then the further readings of the same square, stored as
// the tablet file gives them (case included). Empty before the first tablet is loaded.
struct TabletCell {
    char text[kCellBytes];
};

// 12 columns by 13 rows of squares, addressed (column, row) from the top left.
struct TabletGrid {
    TabletCell cells[kTabletColumns][kTabletRows];

    TabletCell& at(int column, int row) { return cells[column][row]; }
    const TabletCell& at(int column, int row) const { return cells[column][row]; }
};

enum class SubQuadrant : std::uint16_t { none = 0, air = 1, water = 2, fire = 3, earth = 4 };

// Whether a name's spellings can be offered: none (no square of the name has alternatives),
// pending (some has, the table does not hold them), held (the table holds this name's spellings).
enum class AlternativesState : std::uint8_t { none = 0, pending = 1, held = 2 };

constexpr int kAlternativesEntries = 48;
constexpr std::size_t kAlternativeBytes = 8;  // up to 7 letters and a terminator

// The spellings of one name, entry 0 first; every entry past the list's count is empty.
struct AlternativesTable {
    char entries[kAlternativesEntries][kAlternativeBytes];
};

// The engine's own fields; all start at zero. The names themselves are the text buffers of
// shared_buffers.h.
struct TabletState {
    SubQuadrant subquadrant;           // the sub-quadrant last clicked
    SubQuadrant previous_subquadrant;  // its value at the end of the previous picture click
    // The selected spirit square; (0, 0), a square no name reads from, means none is selected.
    std::int16_t selected_column;
    std::int16_t selected_row;
    AlternativesState senior_alternatives[kSeniorCount];
    AlternativesState kerub_alternatives;
    AlternativesState spirit_alternatives;
    AlternativesState intelligence_alternatives;
    AlternativesState control_force_alternatives;
    std::uint8_t senior_being_chosen;  // 0-5: the Senior whose spellings were asked for last
    // Spellings in the table for each name, meaningful while that name is held; the six Seniors
    // share one count.
    std::uint16_t spirit_count;
    std::uint16_t intelligence_count;
    std::uint16_t control_force_count;
    std::uint16_t kerub_count;
    std::uint16_t senior_count;
};

}  // namespace buffers

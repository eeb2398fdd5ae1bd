// SPDX-License-Identifier: MIT
#include "shell/spelling_lists.h"

#include <array>
#include <optional>
#include <vector>

#include "buffers/shared_buffers.h"
#include "buffers/tablet_state.h"
#include "platform/text_file.h"
#include "tablet/geometry.h"
#include "tablet/name_squares.h"
#include "tablet/tablet_file.h"

namespace shell {

namespace {

// Answers whether a link may open a spelling list and words the refusal when it may not. Sections
// 1 to 4 of spirit.txt are parsed into grids of this code's own, apart from the program's shared
// grid, and an absent grid marks a section that was not read. has_spelling_list collects the
// squares of the name and looks for a second letter in them; list_refusal asks it first and works
// out a reason only after a no. Squares arrive counted from 1 and are looked up counted from 0.
struct Tablets {
    std::array<std::optional<buffers::TabletGrid>, 4> grids;
};

Tablets read_tablets() {
    Tablets tablets;
    // At most what the program loads into its buffer of the tablet file.
    std::vector<char> text(buffers::kSpiritTextBytes);
    const auto length = platform::read_text_file("spirit.txt", text.data(), text.size());
    // Without a length all four grids stay absent, and has_spelling_list then answers false for
    // every tablet.
    if (!length) return tablets;
    const std::string_view contents(text.data(), *length);
    for (int key = 1; key <= 4; ++key) {
        buffers::TabletGrid grid{};
        // A refused section leaves its own slot absent and the loop goes on, so one bad tablet
        // does not hide the others.
        if (tablet::read_tablet_section(contents, key, grid).fault == tablet::SectionFault::none)
            tablets.grids[static_cast<std::size_t>(key - 1)] = grid;
    }
    return tablets;
}

const Tablets& tablets() {
    // Read once and kept, so a later change to spirit.txt is not noticed during the run.
    static const Tablets read = read_tablets();
    return read;
}

}  // namespace

bool has_spelling_list(int tablet_key, SpellingList list, int square_row, int square_column) {
    if (tablet_key < 1 || tablet_key > 4) return false;
    const auto& grid = tablets().grids[static_cast<std::size_t>(tablet_key - 1)];
    if (!grid) return false;
    if (!tablet::read_around_square(list)) {
        return tablet::has_alternatives(
            *grid, tablet::squares_of(tablet::SpelledName::senior, 0, 0, list.senior));
    }
    const int column = square_column - 1, row = square_row - 1;
    // The range comes first because is_spirit_square does not check it: column 0 of a link becomes
    // -1, which it would accept at row 2.
    if (column < 0 || column >= buffers::kTabletColumns || row < 0 || row >= buffers::kTabletRows ||
        !tablet::is_spirit_square(column, row))
        return false;
    return tablet::has_alternatives(*grid, tablet::squares_of(list.name, column, row));
}

std::string list_refusal(const ScreenLink& link) {
    if (link.form != ScreenLink::Form::tablet || !link.list) return {};
    const SpellingList list = *link.list;
    if (has_spelling_list(link.tablet_key, list, link.square_row, link.square_column)) return {};
    const std::string tablet_name = tablet::tablet_of_key(link.tablet_key)->name;
    const std::string name = tablet::list_name(list);
    const std::string square =
        std::to_string(link.square_row) + "," + std::to_string(link.square_column);
    // Tested before the spirit-square check, which would otherwise report a square 0 that the link
    // never named.
    if (tablet::read_around_square(list) && link.square_row == 0) {
        return "the list of the " + name + " needs a square";
    }
    if (tablet::read_around_square(list) &&
        !tablet::is_spirit_square(link.square_column - 1, link.square_row - 1)) {
        return "square " + square + " of " + tablet_name +
               " is not a spirit square, so it has no " + name;
    }
    if (!tablet::read_around_square(list)) {
        return "the " + name + " of " + tablet_name + " has no star: it has no other spelling";
    }
    return "the " + name + " of square " + square + " of " + tablet_name +
           " has no star: it has no other spelling";
}

}  // namespace shell

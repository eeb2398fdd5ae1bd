// SPDX-License-Identifier: MIT
// Fuzzes the tablet file reader over arbitrary text, held in a buffer of exactly its size so that
// any read past its end is caught. Every section is read into a grid that starts full of
// garbage: a read that fails must leave it untouched, one that succeeds must leave every square a
// text of 1 to 15 letters. The spellings of every name around every spirit square are then
// enumerated from the grid read, and each must be terminated within its entry.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "tablet/geometry.h"
#include "tablet/name_squares.h"
#include "tablet/spellings.h"
#include "tablet/tablet_file.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void check_spellings(const buffers::TabletGrid& grid) {
    buffers::AlternativesTable table;
    for (int column = 0; column < 12; ++column) {
        for (int row = 0; row < 13; ++row) {
            if (!tablet::is_spirit_square(column, row)) continue;
            for (auto name :
                 {tablet::SpelledName::spirit, tablet::SpelledName::kerub,
                  tablet::SpelledName::intelligence, tablet::SpelledName::control_force}) {
                const int count =
                    tablet::enumerate_spellings(grid, tablet::squares_of(name, column, row), table);
                check(count >= 1 && count <= buffers::kAlternativesEntries);
                for (int i = 0; i < count; ++i) {
                    check(std::memchr(table.entries[i], '\0', buffers::kAlternativeBytes));
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = std::make_unique<char[]>(size);
    std::memcpy(text.get(), data, size);
    const std::string_view view(text.get(), size);
    for (int key = 1; key <= 4; ++key) {
        buffers::TabletGrid grid;
        std::memset(&grid, 0x7F, sizeof grid);
        const buffers::TabletGrid before = grid;
        const tablet::SectionResult result = tablet::read_tablet_section(view, key, grid);

        char message[80];
        tablet::describe_section_fault(result, "WATER", message, sizeof message);
        check(std::strlen(message) <= tablet::kMessageWidth);
        if (result.fault != tablet::SectionFault::none) {
            check(std::memcmp(&grid, &before, sizeof grid) == 0);
            continue;
        }
        for (int column = 0; column < 12; ++column) {
            for (int row = 0; row < 13; ++row) {
                const char* square = grid.at(column, row).text;
                const std::size_t length = strnlen(square, buffers::kCellBytes);
                check(length >= 1 && length <= 15);
                for (std::size_t i = 0; i < length; ++i) check(square[i] > ' ' && square[i] <= '~');
            }
        }
        check_spellings(grid);
    }
    return 0;
}

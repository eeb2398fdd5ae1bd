// SPDX-License-Identifier: MIT
// What the tablet engine's screen tests share: the program's resting state on the headless PC,
// the shared buffers emptied before every test, a tablet file of the test's choosing in
// buffers::spirit_text, clicks on squares and panel rows, and the panel's fields and the list
// window read by their names in tablet/screen_layout.h.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "buffers/shared_buffers.h"
#include "platform/text_file.h"
#include "tablet/message_line.h"
#include "tablet/open_tablet.h"
#include "tablet/panel_click.h"
#include "tablet/panel_table.h"
#include "tablet/picture_click.h"
#include "tablet/screen_layout.h"
#include "tests/support/toolkit_fixture.h"

namespace test_tablet {

// A tablet's squares as text, [column][row].
using Squares = std::array<std::array<std::string, 13>, 12>;

// Every square one letter, no two neighbours alike: a tablet without alternatives.
inline Squares plain_squares() {
    Squares squares;
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 13; ++r)
            squares[c][r] = std::string(1, static_cast<char>('a' + (c + 3 * r) % 26));
    }
    return squares;
}

// The section of `key` holding `squares`; its end byte is the next section's marker.
inline std::string section(int key, const Squares& squares) {
    std::string text(1, static_cast<char>(key));
    text += '\n';
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 12; ++c) text += squares[c][r] + (c < 11 ? " " : "\n");
    }
    return text;
}

// A whole tablet file: a heading, then the four sections with the given squares in key order.
inline std::string tablet_file(const std::array<Squares, 4>& tablets) {
    std::string text = "test tablets\n";
    for (int key = 1; key <= 4; ++key) text += section(key, tablets[key - 1]);
    return text + '\x05';
}

inline std::string shipped_tablet_text() {
    std::vector<char> text(buffers::kSpiritTextBytes);
    const auto length = platform::read_text_file(VELDRAN_SPIRIT_TXT, text.data(), text.size());
    return std::string(text.data(), length.value_or(0));
}

// The shipped tablets with row `row` (0-12) of the section of `key` changed by `change`, which is
// given the text and where that row starts.
template <typename Change>
std::string shipped_with_row(int key, int row, Change change) {
    std::string text = shipped_tablet_text();
    std::size_t at = text.find(static_cast<char>(key)) + 2;
    for (int r = 0; r < row; ++r) at = text.find('\n', at) + 1;
    change(text, at);
    return text;
}

// The message row with `message` centred on the message column and nothing else.
inline std::string message_row(const std::string& message) {
    std::string row = std::string(tablet::kMessageColumn - 1 - message.size() / 2, ' ') + message;
    return row + std::string(platform::DecodedScreen::kCols - row.size(), ' ');
}

// The column where `text` starts when written centred on the message column.
inline int centred_column(std::string_view text) {
    return tablet::kMessageColumn - static_cast<int>(text.size()) / 2;
}

// What the panel shows in `field` (tablet/screen_layout.h): its cells and `extra` cells after
// them; in the Seniors' field, Senior `senior` + 1's.
inline std::string field_text(const platform::DecodedScreen& screen,
                              const tablet::PanelField& field, int extra = 0, int senior = 0) {
    return screen.text(field.row + senior, field.column, field.width + extra);
}

// The name `field` shows: its cells without the blanks after the name.
inline std::string name_in(const platform::DecodedScreen& screen, const tablet::PanelField& field,
                           int senior = 0) {
    std::string cells = field_text(screen, field, 0, senior);
    cells.erase(cells.find_last_not_of(' ') + 1);
    return cells;
}

// The blanks of `field`'s cells and `extra` more, as an emptied field shows them.
inline std::string blanks(const tablet::PanelField& field, int extra = 0) {
    return std::string(static_cast<std::size_t>(field.width + extra), ' ');
}

// The cells of `field`'s row from the label column: its label, its name and `cells` in all.
inline std::string panel_line(const platform::DecodedScreen& screen,
                              const tablet::PanelField& field, int cells, int senior = 0) {
    return screen.text(field.row + senior, tablet::kPanelLabelColumn, cells);
}

// The cells of `field`'s label and its name with `extra` cells after it, from the label column.
inline std::string labelled_field(const platform::DecodedScreen& screen,
                                  const tablet::PanelField& field, int extra = 0) {
    return panel_line(screen, field,
                      field.column - tablet::kPanelLabelColumn + field.width + extra);
}

// The alternatives marker beside `field`, and its attribute pair.
inline std::string marker(const platform::DecodedScreen& screen, const tablet::PanelField& field,
                          int senior = 0) {
    return screen.text(field.row + senior, field.marker_column, 1);
}
inline std::string marker_attributes(const platform::DecodedScreen& screen,
                                     const tablet::PanelField& field, int senior = 0) {
    return test_support::attributes(screen, field.row + senior, field.marker_column, 1);
}

// A text cell, 1-based.
struct Cell {
    int row, col;
};

// Where entry `j` of a list window stands: one a row, or the Kerub's in columns.
inline Cell list_entry(int j, bool in_columns = false) {
    const tablet::ListWindowLayout& w = tablet::kListWindow;
    if (!in_columns) return {w.first_entry_row + j, w.entry_column};
    return {w.first_entry_row + j % w.rows_shown,
            w.entry_column + w.kerub_column_step * (j / w.rows_shown)};
}

// The list of spellings of `name` in the panel's table.
inline const tablet::PanelList& list_of(tablet::SpelledName name) {
    return tablet::kPanelRows[tablet::panel_row_of(name)].list;
}

// The list window's title as the screen shows it, as long as `name`'s title.
inline std::string list_title(const platform::DecodedScreen& screen, tablet::SpelledName name) {
    const tablet::ListWindowLayout& w = tablet::kListWindow;
    return screen.text(w.title_row, w.title_column, static_cast<int>(list_of(name).title.size()));
}

// The list window's frame rows (top and bottom) across `name`'s window.
inline std::string list_frame_row(const platform::DecodedScreen& screen, tablet::SpelledName name,
                                  bool top) {
    const tablet::ListWindowLayout& w = tablet::kListWindow;
    return screen.text(top ? w.top_row : w.bottom_row, w.left_column,
                       list_of(name).window_right_column - w.left_column + 1);
}

class TabletTest : public test_support::ToolkitTest {
protected:
    TabletTest() {
        buffers::allocate_shared_buffers();
        empty_shared_buffers();
    }

    static void empty_shared_buffers() {
        using namespace buffers;
        for (char* text : {current_word, spirit_name}) std::memset(text, 0, kCurrentWordBytes);
        std::memset(spirit_text, 0, kSpiritTextBytes + 1);
        spirit_text_length = 0;
        std::memset(picture_buffer, 0, kPictureBufferBytes);
        std::memset(senior_names, 0, kSeniorCount * kNameBytes);
        for (char* name :
             {god_name, king_name, tablet_name, subquadrant_name, kerub_name, archangel_name,
              ruling_angel_name, intelligence_name, control_force_name}) {
            std::memset(name, 0, kNameBytes);
        }
        *tablet_grid = {};
        *permutation_list = {};
        *tablet_state = {};
    }

    static void use_tablet_text(std::string_view text) {
        ASSERT_LE(text.size(), buffers::kSpiritTextBytes);
        text.copy(buffers::spirit_text, text.size());
        buffers::spirit_text[text.size()] = '\0';
        buffers::spirit_text_length = static_cast<std::uint16_t>(text.size());
    }

    // The same tablet `squares` for all four keys.
    static void use_squares(const Squares& squares) {
        use_tablet_text(tablet_file({squares, squares, squares, squares}));
    }

    static void open(int key) { tablet::open_tablet(key, kMenu); }

    // A click released on the middle of square (column, row) of the picture.
    static void click_square(int column, int row) {
        const platform::Pixel middle = tablet::square_middle(column, row);
        tablet::on_picture_click(middle.x, middle.y);
    }

    // The name the panel shows in `field` now.
    std::string panel(const tablet::PanelField& field) { return name_in(decoded(), field); }

    // A click released on `field`'s row of the panel; in the Seniors', Senior `senior` + 1's.
    static void click_panel(const tablet::PanelField& field, int senior = 0) {
        tablet::on_panel_click(field.row + senior);
    }

    static constexpr ui::MenuDef kMenu = {"Enochian", 0, 0, nullptr};
};

}  // namespace test_tablet

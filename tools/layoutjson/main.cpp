// SPDX-License-Identifier: MIT
// layoutjson OUT.json: the description of the tablet screen's layout (tablet/screen_layout.h and
// the panel's table, tablet/panel_table.h, with the list window) and of the text grid's cells
// (platform/text_cell.h) that the checks written in Python read, so that they click and read
// where the program draws without a copy of its numbers. Written by the build into the build tree;
// OUT.json "-" is standard output.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/text_cell.h"
#include "tablet/geometry.h"
#include "tablet/panel_table.h"
#include "tablet/screen_layout.h"
#include "tools/tool_files/output_file.h"
#include "tools/tool_files/tool_command_line.h"

namespace {

std::string area_json(const tablet::PixelArea& area) {
    return "{\"left\": " + std::to_string(area.left) + ", \"top\": " + std::to_string(area.top) +
           ", \"right\": " + std::to_string(area.right) +
           ", \"bottom\": " + std::to_string(area.bottom) + "}";
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Row `i` of the panel's table: where its field stands, how many rows it has (six for the
// Seniors), and the token of its spelling list (null when it has none).
std::string field_json(int i) {
    const tablet::PanelField field = tablet::field_of_row(i);
    const tablet::PanelRow& row = tablet::kPanelRows[i];
    return quoted(field.key) + ": {\"row\": " + std::to_string(field.row) +
           ", \"rows\": " + std::to_string(row.rows) +
           ", \"column\": " + std::to_string(field.column) +
           ", \"width\": " + std::to_string(field.width) + ", \"marker_column\": " +
           (field.marker_column == 0 ? std::string("null") : std::to_string(field.marker_column)) +
           ", \"list\": " + (row.list.offered ? quoted(row.list.token) : std::string("null")) + "}";
}

// The list window: its frame but the right edge, which each list gives, and its entries.
std::string list_window_json() {
    const tablet::ListWindowLayout& w = tablet::kListWindow;
    std::string out = "{\"top_row\": " + std::to_string(w.top_row) +
                      ", \"left_column\": " + std::to_string(w.left_column) +
                      ", \"bottom_row\": " + std::to_string(w.bottom_row) +
                      ", \"title_row\": " + std::to_string(w.title_row) +
                      ", \"title_column\": " + std::to_string(w.title_column) +
                      ", \"first_entry_row\": " + std::to_string(w.first_entry_row) +
                      ", \"entry_column\": " + std::to_string(w.entry_column) +
                      ", \"rows_shown\": " + std::to_string(w.rows_shown) +
                      ", \"kerub_columns\": " + std::to_string(w.kerub_columns) +
                      ", \"kerub_column_step\": " + std::to_string(w.kerub_column_step) +
                      ", \"right_columns\": {";
    bool first = true;
    for (const tablet::PanelRow& row : tablet::kPanelRows) {
        if (!row.list.offered) continue;
        out += (first ? "" : ", ") + quoted(row.key) + ": " +
               std::to_string(row.list.window_right_column);
        first = false;
    }
    return out + "}}";
}

// The 64 spirit squares a click selects, row by row, as [column, row] pairs.
std::string spirit_squares_json() {
    std::string out = "[";
    for (int row = 0; row < buffers::kTabletRows; ++row) {
        for (int column = 0; column < buffers::kTabletColumns; ++column) {
            if (!tablet::is_spirit_square(column, row)) continue;
            if (out.size() > 1) out += ", ";
            out += "[" + std::to_string(column) + ", " + std::to_string(row) + "]";
        }
    }
    return out + "]";
}

std::string layout_json() {
    std::string out = "{\n";
    out += "  \"text_cell\": {\"width\": " + std::to_string(platform::kCellWidth) +
           ", \"height\": " + std::to_string(platform::kCellHeight) + "},\n";
    out += "  \"picture\": {\n";
    out += "    \"click_area\": " + area_json(tablet::kPictureClickArea) + ",\n";
    out += "    \"squares\": {\"left\": " + std::to_string(tablet::kSquaresLeft) +
           ", \"top\": " + std::to_string(tablet::kSquaresTop) +
           ", \"width\": " + std::to_string(tablet::kSquareWidth) +
           ", \"height\": " + std::to_string(tablet::kSquareHeight) +
           ", \"columns\": " + std::to_string(buffers::kTabletColumns) +
           ", \"rows\": " + std::to_string(buffers::kTabletRows) + "},\n";
    out += "    \"spirit_squares\": " + spirit_squares_json() + "\n";
    out += "  },\n";
    const tablet::PanelArea& panel = tablet::kPanelClickArea;
    out += "  \"panel\": {\n";
    out += "    \"click_area\": {\"first_row\": " + std::to_string(panel.first_row) +
           ", \"last_row\": " + std::to_string(panel.last_row) +
           ", \"first_column\": " + std::to_string(panel.first_column) + "},\n";
    out += "    \"seniors\": " + std::to_string(buffers::kSeniorCount) + ",\n";
    out += "    \"label_column\": " + std::to_string(tablet::kPanelLabelColumn) + ",\n";
    out += "    \"note_row\": " + std::to_string(tablet::kPanelNoteRow) + ",\n";
    out += "    \"fields\": {\n";
    for (int i = 0; i < tablet::kPanelRowCount; ++i) {
        out += (i == 0 ? "      " : ",\n      ") + field_json(i);
    }
    out += "\n    }\n  },\n";
    out += "  \"list_window\": " + list_window_json() + "\n}\n";
    return out;
}

constexpr platform::CommandDescription kCommand{
    .program = "layoutjson",
    .usage = "[OPTION]... OUT.json",
    .summary =
        "Writes where the tablet screen's picture, squares and panel fields stand, for the\n"
        "checks, as OUT.json (\"-\": standard output).",
    .least_operands = 1,
    .most_operands = 1,
};

}  // namespace

int main(int argc, char** argv) {
    const tool_files::ToolOperands command = tool_files::read_tool_operands(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    const std::string_view path = command.operands[0];
    if (path == "-") {
        std::cout << layout_json() << std::flush;
        if (std::cout) return 0;
        std::cerr << "layoutjson: cannot write standard output\n";
        return 1;
    }
    if (!tool_files::write_whole_file(std::string(path), layout_json())) {
        std::cerr << "layoutjson: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

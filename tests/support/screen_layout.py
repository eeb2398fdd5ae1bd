# SPDX-License-Identifier: MIT
"""Where the program draws, for the checks that click and read its screen: the text grid's cells,
the tablet picture's squares, the information panel's fields and the list window, as the build
describes them
from the program's own definitions (tools/layoutjson writes tablet_layout.json into the build
tree; CTest names it in VELDRAN_LAYOUT_JSON)."""

import json
import os


class Layout:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.cell = data["text_cell"]
        self.picture_click_area = data["picture"]["click_area"]
        self.squares = data["picture"]["squares"]
        # The spirit squares a click selects, row by row.
        self.spirit_squares = [tuple(square) for square in data["picture"]["spirit_squares"]]
        self.panel_click_area = data["panel"]["click_area"]
        self.seniors = data["panel"]["seniors"]
        self.fields = data["panel"]["fields"]
        self.label_column = data["panel"]["label_column"]
        self.note_row = data["panel"]["note_row"]
        # The list window of spellings: its frame but the right edge, which each list gives
        # (right_columns, by the key of the field whose list it is), and its entries.
        self.list_window = data["list_window"]

    def cell_middle(self, row, column):
        """The middle pixel of text cell (row, column), 1-based: where a click on it lands."""
        width, height = self.cell["width"], self.cell["height"]
        return (width * (column - 1) + width // 2, height * (row - 1) + height // 2)

    def square_box(self, column, row):
        """Square (column, row) of the picture: x0, y0, x1, y1 with the ends excluded."""
        s = self.squares
        x0, y0 = s["left"] + s["width"] * column, s["top"] + s["height"] * row
        return (x0, y0, x0 + s["width"], y0 + s["height"])

    def square_edges(self, column, row, inset):
        """Pixels `inset` inside the middle of each edge of square (column, row): left, right,
        top, bottom."""
        x0, y0, x1, y1 = self.square_box(column, row)
        x, y = self.square_middle(column, row)
        return [(x0 + inset, y), (x1 - 1 - inset, y), (x, y0 + inset), (x, y1 - 1 - inset)]

    def square_middle(self, column, row):
        """The pixel a click on square (column, row) is made at."""
        s = self.squares
        return (s["left"] + s["width"] * column + s["width"] // 2,
                s["top"] + s["height"] * row + s["height"] // 2)

    def field(self, key):
        """A panel field: (row, column, width, marker column or None), in 1-based text cells."""
        f = self.fields[key]
        return (f["row"], f["column"], f["width"], f["marker_column"])

    def list_field(self, token):
        """The key of the panel field whose spelling list a link names by `token` ("kerub"; the
        Seniors' "senior"), or None."""
        for key, f in self.fields.items():
            if f["list"] == token:
                return key
        return None

    def list_entry(self, j, in_columns=False):
        """Where entry `j` of a list window stands, (row, column): one a row, or the Kerub's in
        columns."""
        w = self.list_window
        if not in_columns:
            return (w["first_entry_row"] + j, w["entry_column"])
        return (w["first_entry_row"] + j % w["rows_shown"],
                w["entry_column"] + w["kerub_column_step"] * (j // w["rows_shown"]))


def load():
    """The layout the build wrote, named by VELDRAN_LAYOUT_JSON."""
    path = os.environ.get("VELDRAN_LAYOUT_JSON")
    if not path:
        raise SystemExit("VELDRAN_LAYOUT_JSON must name the build tree's tablet_layout.json "
                         "(ctest sets it)")
    return Layout(path)

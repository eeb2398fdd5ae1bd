# SPDX-License-Identifier: MIT
"""The atlas's pages read back: every name row of a tablet page with what it shows. Shared by the
atlas's checks."""

import html.parser
import os

TABLETS = ["AIR", "WATER", "FIRE", "EARTH"]
ELEMENTS = ["AIR", "WATER", "FIRE", "EARTH"]
# The sub-quadrants' lines: (left column, kerub row, spirit columns in cyclic order).
SUBQUADRANTS = {
    "AIR": (0, 0, [0, 1, 3, 4]),
    "WATER": (7, 0, [7, 8, 10, 11]),
    "FIRE": (7, 7, [7, 8, 10, 11]),
    "EARTH": (0, 7, [0, 1, 3, 4]),
}


class NameRow:
    def __init__(self, attrs):
        self.id = attrs.get("id")
        self.kind = attrs.get("data-kind")
        self.letters = attrs.get("data-letters")
        self.value = int(attrs.get("data-value", "0"))
        self.prefix = attrs.get("data-prefix")
        self.squares = [tuple(int(n) for n in s.split(","))
                        for s in attrs.get("data-squares", "").split()]
        self.cells = {}  # class of a cell -> its text
        self.marked = False
        self.spellings = []
        self.readings = []  # the other readings of a name read by its squares' first letters
        self.spelling_count = None


class _Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows = {}
        self.row = None
        self.cell = None
        self.span = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        classes = (attrs.get("class") or "").split()
        if tag == "tr" and "name" in classes:
            self.row = NameRow(attrs)
        elif self.row is not None and tag in ("td", "th"):
            self.cell = classes[0] if classes else tag
            self.row.cells[self.cell] = ""
        elif self.row is not None and tag == "span":
            self.span = classes[0] if classes else None
            if self.span == "marker":
                self.row.marked = True
            if self.span == "spelling":
                self.row.spellings.append("")
            if self.span == "reading":
                self.row.readings.append("")

    def handle_endtag(self, tag):
        if tag == "tr" and self.row is not None:
            self.rows[self.row.id] = self.row
            self.row = None
        elif tag in ("td", "th"):
            self.cell = None
        elif tag == "span":
            self.span = None

    def handle_data(self, data):
        if self.row is None or self.cell is None:
            return
        if self.span in ("marker", "nos", "print-angel"):
            return
        self.row.cells[self.cell] += data
        if self.span == "spelling":
            self.row.spellings[-1] += data
        if self.span == "reading":
            self.row.readings[-1] += data
        if self.span == "count":
            self.row.spelling_count = int(data.split()[0])


def read_tablet_page(atlas_dir, tablet):
    """The name rows of a tablet's page by their id."""
    reader = _Reader()
    with open(os.path.join(atlas_dir, tablet.lower() + ".html"), encoding="utf-8") as page:
        reader.feed(page.read())
    return reader.rows


def spirit_squares(element):
    left, kerub_row, columns = SUBQUADRANTS[element]
    return [(column, row) for row in range(kerub_row + 2, kerub_row + 6) for column in columns]


def square_anchor(column, row):
    """How a row's anchor names the engine's square (column, row): "R-C", both from 1."""
    return "%d-%d" % (row + 1, column + 1)


def kerub_row(element):
    return SUBQUADRANTS[element][1]

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A freshly made atlas read back as text, against the tablet file and against itself:

  squares    every square a name's row shows is the square the row's data gives (the engine's,
             counted from 0 as (column, row)) plus one, row first, with the square's variant
             letters from spirit.txt inside its entry: "(3, 7 V/O)"
  letters    each tablet's letter table, on its page and on its handout, is spirit.txt's section
  values     values.html lists every name of the four tablets once, under its value, the values
             in order, each linked to its row
  search     names.js holds every name once, with its page, its row, its letters and its value

Usage: page_check.py ATLASMAKER RUN_DIR
Exit status 0 when all agrees, 1 otherwise."""

import html.parser
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atlas_pages import TABLETS, read_tablet_page  # noqa: E402

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def tablet_sections(spirit_txt):
    """Each tablet's 13 rows of 12 fields, by tablet name."""
    with open(spirit_txt, encoding="ascii") as source:
        lines = source.read().split("\n")
    sections = {}
    for key, tablet in enumerate(TABLETS, 1):
        start = lines.index(chr(key)) + 1
        sections[tablet] = [line.split(" ") for line in lines[start:start + 13]]
    return sections


class _LetterTable(html.parser.HTMLParser):
    """The letter table of a page: its rows of cell texts."""

    def __init__(self):
        super().__init__()
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "tr":
            self.rows.append([])
        if tag == "td" and "data-square" in attrs:
            self.cell = ""

    def handle_endtag(self, tag):
        if tag == "td" and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def letter_table(path):
    with open(path, encoding="utf-8") as page:
        text = page.read()
    table = re.search(r'<table class="letter-table".*?</table>', text, re.S)
    if not table:
        return []
    reader = _LetterTable()
    reader.feed(table.group(0))
    return [row for row in reader.rows if row]


def check_squares(rows, grid, tablet):
    for row in rows.values():
        shown = re.findall(r"\((\d+), (\d+)(?: ([^)]*))?\)", row.cells.get("squares", ""))
        expected = [(str(r + 1), str(c + 1)) for c, r in row.squares]
        if [(r, c) for r, c, _ in shown] != expected:
            fail("%s: shows the squares %s, its data %s" % (row.id, shown, row.squares))
            continue
        for (r, c, variants), (column, square_row) in zip(shown, row.squares):
            field = grid[square_row][column]
            want = "/".join(field) if len(field) > 1 else ""
            if (variants or "") != want:
                fail("%s: square (%s, %s) shows %r, the tablet's square reads %r"
                     % (row.id, r, c, variants, field))


def check_letters(atlas, tablet, grid):
    for page in (tablet.lower() + ".html", tablet.lower() + "-handout.html"):
        shown = letter_table(os.path.join(atlas, page))
        if shown != grid:
            fail("%s: the letter table is not the %s section of spirit.txt" % (page, tablet))


class _Values(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.values, self.value, self.link = [], None, None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "tr" and (attrs.get("id") or "").startswith("value-"):
            self.value = int(attrs["id"][len("value-"):])
            self.values.append((self.value, []))
        if tag == "a" and self.value is not None:
            self.link = [attrs.get("href"), ""]

    def handle_endtag(self, tag):
        if tag == "a" and self.link is not None:
            self.values[-1][1].append(tuple(self.link))
            self.link = None

    def handle_data(self, data):
        if self.link is not None:
            self.link[1] += data


def check_values(atlas, names):
    reader = _Values()
    with open(os.path.join(atlas, "values.html"), encoding="utf-8") as page:
        reader.feed(page.read())
    numbers = [value for value, _ in reader.values]
    if numbers != sorted(set(numbers)):
        fail("values.html: the values are not in order, each once")
    listed = {}
    for value, links in reader.values:
        for href, letters in links:
            if href in listed:
                fail("values.html lists %s twice" % href)
            listed[href] = (value, letters)
    expected = {href: (row.value, row.letters) for href, row in names.items()}
    for href, want in expected.items():
        if listed.get(href) != want:
            fail("values.html: %s %s is listed as %s" % (href, want, listed.get(href)))
    for href in set(listed) - set(expected):
        fail("values.html links %s, which is no name's row" % href)


def check_search_data(atlas, names):
    with open(os.path.join(atlas, "names.js"), encoding="utf-8") as script:
        text = script.read()
    entries = re.findall(r'^\["([^"]+)","([^"]+)","[^"]*","[^"]*","([^"]*)",(\d+),\[(.*)\]\],$',
                         text, re.M)
    found = {}
    for page, anchor, letters, value, spellings in entries:
        found[page + "#" + anchor] = (int(value), letters)
    expected = {href: (row.value, row.letters) for href, row in names.items()}
    if found != expected:
        missing = set(expected) - set(found)
        wrong = [h for h in found if found[h] != expected.get(h)]
        fail("names.js: %d names missing, %d wrong (e.g. %s)"
             % (len(missing), len(wrong), (sorted(missing) + wrong)[:3]))


def main():
    atlasmaker, run_dir = (os.path.abspath(a) for a in sys.argv[1:3])
    sections = tablet_sections(os.path.join(run_dir, "spirit.txt"))
    with tempfile.TemporaryDirectory() as scratch:
        atlas = os.path.join(scratch, "atlas")
        subprocess.run([atlasmaker, run_dir, atlas], check=True)
        names = {}
        for tablet in TABLETS:
            rows = read_tablet_page(atlas, tablet)
            check_squares(rows, sections[tablet], tablet)
            check_letters(atlas, tablet, sections[tablet])
            for row in rows.values():
                names[tablet.lower() + ".html#" + row.id] = row
        if len(names) != 4 * 179:
            fail("the tablet pages hold %d names" % len(names))
        check_values(atlas, names)
        check_search_data(atlas, names)
    if failures:
        print("%d disagreements" % len(failures))
        return 1
    print("%d names: squares, letter tables, values.html and names.js agree" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())

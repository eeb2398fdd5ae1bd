#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The atlas against the program's own panel: veldran-headless opens each tablet, reads the
panel's tablet-wide rows, clicks all 64 spirit squares and opens the list window of every marked
name; every name the panel shows must stand in the atlas in the same letters, with the same
marker, the Number of Spirit beside its Spirit, and the spellings its list window shows.

Usage: panel_check.py ATLASMAKER VELDRAN_HEADLESS RUN_DIR, with VELDRAN_LAYOUT_JSON naming the
build's description of the screen (tests/support/screen_layout.py).
Exit status 0 when all agrees, 1 otherwise."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atlas_pages import (ELEMENTS, TABLETS, kerub_row, read_tablet_page,  # noqa: E402
                         spirit_squares, square_anchor)
import screen_layout  # noqa: E402

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


LAYOUT = screen_layout.load()
# Panel fields: (row, column, width) in 1-based text cells, and the marker's column.
GOD = LAYOUT.field("god")[:3]
KING = LAYOUT.field("king")[:3]
SENIOR_ROW, SENIOR_COLUMN, SENIOR_WIDTH, SENIOR_MARKER = LAYOUT.field("senior")
SQUARE_NAMES = ["kerub", "archangel", "intelligence", "control-force", "ruling-angel", "spirit"]
FIELDS = {kind: LAYOUT.field(kind) for kind in SQUARE_NAMES}
NUMBER = LAYOUT.field("number-of-spirit")[:3]
# A click on a panel row asks for the list window of the name on it; the column is any the
# panel takes clicks on.
PANEL_COLUMN = LAYOUT.panel_click_area["first_column"]
TABLET_LETTER = {"AIR": "a", "WATER": "w", "FIRE": "f", "EARTH": "e"}


def square_click(column, row):
    return "click %d %d" % LAYOUT.square_middle(column, row)


def panel_click(row):
    return "cell %d %d" % (row, PANEL_COLUMN)


def run_script(headless, run_dir, lines, work):
    script = os.path.join(work, "script")
    with open(script, "w") as out:
        out.write("\n".join(lines) + "\n")
    result = subprocess.run([headless, script, work], cwd=run_dir, capture_output=True, text=True)
    if result.returncode != 124:
        fail("the driver ends with %d: %s" % (result.returncode, result.stderr))
    if "dropped" in result.stderr:
        fail("the driver dropped steps: " + result.stderr)


def screen_text(work, name):
    with open(os.path.join(work, name + ".txt"), encoding="utf-8") as shot:
        return shot.read().split("\n--\n")[0].split("\n")


def field(lines, row, column, width):
    return lines[row - 1][column - 1:column - 1 + width]


# The list window, as the layout places it: its entries one a row, the Kerub's in columns.
WINDOW = LAYOUT.list_window
# The longest spelling: seven letters.
SPELLING_WIDTH = 7


def room_of(kind):
    """The entries a list window has room for."""
    return WINDOW["rows_shown"] * (WINDOW["kerub_columns"] if kind == "kerub" else 1)


def list_entries(lines, kind):
    """The spellings a list window shows, in the order of its entries; the Kerub's window fills
    its columns up to its frame."""
    in_columns = kind == "kerub"
    right = WINDOW["right_columns"]["kerub"]
    entries = []
    for j in range(room_of(kind)):
        row, column = LAYOUT.list_entry(j, in_columns)
        width = min(SPELLING_WIDTH, right - column) if in_columns else SPELLING_WIDTH
        text = field(lines, row, column, width).split("║")[0].strip()
        if text:
            entries.append(text)
    return entries


def open_tablet(tablet):
    return ["key Enter", "key alt+e", "key s", "key " + TABLET_LETTER[tablet]]


def check_letters(rows, row_id, shown, what):
    row = rows.get(row_id)
    if row is None:
        fail("%s: no row %s in the atlas" % (what, row_id))
        return None
    if row.letters != shown or row.cells.get("letters", "").strip() != shown:
        fail("%s: the panel shows %r, the atlas %r" % (what, shown, row.letters))
    return row


def check_marker(row, marked, what):
    if row is not None and row.marked != marked:
        fail("%s: the panel's marker %s, the atlas's %s" % (what, marked, row.marked))


def check_spellings(row, entries, what):
    atlas = row.spellings or [row.letters]
    if entries != atlas[:len(entries)] or len(entries) != min(len(atlas), room_of(row.kind)):
        fail("%s: the list shows %s, the atlas %s" % (what, entries, atlas))


def check_tablet(headless, run_dir, atlas_dir, tablet, work):
    rows = read_tablet_page(atlas_dir, tablet)
    t = tablet.lower()
    lines = open_tablet(tablet) + ["screen wide"]
    squares = [(e, sq) for e in ELEMENTS for sq in spirit_squares(e)]
    for i, (_, (column, row)) in enumerate(squares):
        lines += [square_click(column, row), "screen square%d" % i]
    run_script(headless, run_dir, lines, work)

    wide = screen_text(work, "wide")
    god = field(wide, *GOD)
    for part, letters in enumerate(god.split(" ")):
        check_letters(rows, "%s-god-%d" % (t, part + 1), letters, "%s Name of God" % tablet)
    check_letters(rows, t + "-king", field(wide, *KING), tablet + " King")
    lists = []  # (name row, script lines that open its list)
    for k in range(LAYOUT.seniors):
        what = "%s Senior %d" % (tablet, k + 1)
        row = check_letters(rows, "%s-senior-%d" % (t, k + 1),
                            field(wide, SENIOR_ROW + k, SENIOR_COLUMN, SENIOR_WIDTH), what)
        marked = wide[SENIOR_ROW + k - 1][SENIOR_MARKER - 1] == "*"
        check_marker(row, marked, what)
        if marked and row is not None:
            lists.append((row, what, [panel_click(SENIOR_ROW + k)]))

    seen = set()
    for i, (element, (column, square_row)) in enumerate(squares):
        panel = screen_text(work, "square%d" % i)
        where = "%s, %s square (%d, %d)" % (tablet, element, column, square_row)
        base = "%s-%s" % (t, element.lower())
        ids = {
            "spirit": "%s-spirit-%s" % (base, square_anchor(column, square_row)),
            "ruling-angel": "%s-ruling-angel-%s" % (base, square_anchor(column, square_row)),
            "kerub": "%s-kerub-%s" % (base, square_anchor(column, kerub_row(element))),
            "archangel": "%s-archangel-%s" % (base, square_anchor(column, kerub_row(element))),
            "intelligence": base + "-intelligence",
            "control-force": base + "-control-force",
        }
        for kind, (prow, pcol, width, marker_col) in FIELDS.items():
            what = "%s: %s" % (where, kind)
            row = check_letters(rows, ids[kind], field(panel, prow, pcol, width).strip(), what)
            if marker_col is None:
                continue
            marked = panel[prow - 1][marker_col - 1] == "*"
            check_marker(row, marked, what)
            if marked and row is not None and ids[kind] not in seen:
                seen.add(ids[kind])
                lists.append((row, what, [square_click(column, square_row), panel_click(prow)]))
        spirit = rows.get(ids["spirit"])
        number = field(panel, *NUMBER).strip()
        if spirit is not None:
            value = spirit.cells.get("value", "").strip()
            if value != number:
                fail("%s: Number of Spirit %s on the panel, %s beside the Spirit in the atlas"
                     % (where, number, value))
            if spirit.squares[:1] != [(column, square_row)]:
                fail("%s: the atlas's Spirit starts at %s" % (where, spirit.squares[:1]))

    # Each marked name's list, chosen away with its first entry (the principal spelling), so
    # the panel is as before for the next.
    lines = open_tablet(tablet)
    for n, (_, _, steps) in enumerate(lists):
        lines += steps + ["screen list%d" % n, "cell 9 12"]
    run_script(headless, run_dir, lines, work)
    for n, (row, what, _) in enumerate(lists):
        check_spellings(row, list_entries(screen_text(work, "list%d" % n), row.kind), what)
    return len(lists)


def main():
    atlasmaker, headless, run_dir = (os.path.abspath(a) for a in sys.argv[1:4])
    with tempfile.TemporaryDirectory() as scratch:
        atlas_dir = os.path.join(scratch, "atlas")
        subprocess.run([atlasmaker, run_dir, atlas_dir], check=True)
        for tablet in TABLETS:
            work = os.path.join(scratch, tablet)
            os.mkdir(work)
            lists = check_tablet(headless, run_dir, atlas_dir, tablet, work)
            print("%s: 64 spirit squares and %d list windows compared" % (tablet, lists))
    if failures:
        print("%d disagreements" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

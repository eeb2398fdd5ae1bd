#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks every #include of the C++ sources against the layering table of docs/ARCHITECTURE.md.

The table (between the markers <!-- layering table --> and <!-- end of layering table -->) has
one row a folder:

    | folder | may include | libraries |

A source file belongs to the row of the longest folder that holds it, and so does an included
project file. A file may include files of its own row and of the rows (or single files) named in
backticks in "may include"; `*` there means every row. An outside
header that matches a pattern of the "libraries" column of any row (`SDL*.h`, `zlib.h`) may be
included only where its own row names it; other outside headers (the standard library, the
system's) are free. A source file in no row's folder is an error too, so that a new folder gets
its row. Counting a header and its source as one piece, no pieces include each other round a
circle.

Exit status: 0 when every include is allowed and no circle is found, 1 with one line a fault, 2
for a table it cannot read.
"""

import argparse
import fnmatch
import os
import re
import sys

TABLE_START = "<!-- layering table -->"
TABLE_END = "<!-- end of layering table -->"
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp")
SKIPPED_DIRS = {".git", "node_modules", "__pycache__"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TICKED = re.compile(r"`([^`]+)`")


class Row:
    def __init__(self, folder, allowed, libraries):
        self.folder = folder
        self.allowed = allowed
        self.libraries = libraries


class TableError(Exception):
    pass


def read_table(path):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise TableError(f"{path}: {e.strerror}")
    start = text.find(TABLE_START)
    end = text.find(TABLE_END, start + 1)
    if start < 0 or end < 0:
        raise TableError(f"{path}: no {TABLE_START} ... {TABLE_END}")
    rows = {}
    for number, line in enumerate(text[start:end].splitlines(), text[:start].count("\n") + 1):
        line = line.strip()
        if not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if len(cells) != 3:
            raise TableError(f"{path}:{number}: a row needs 3 cells, has {len(cells)}")
        folder = TICKED.findall(cells[0])
        if not folder:
            continue  # the heading and its rule
        if len(folder) != 1 or not folder[0].endswith("/"):
            raise TableError(f"{path}:{number}: the first cell names one folder, ending in /")
        folder = folder[0]
        if folder in rows:
            raise TableError(f"{path}:{number}: {folder} has a second row")
        rows[folder] = Row(
            folder,
            TICKED.findall(cells[1]),
            TICKED.findall(cells[2]),
        )
    if not rows:
        raise TableError(f"{path}: the layering table has no rows")
    for row in rows.values():
        for entry in row.allowed:
            if entry == "*":
                continue
            if entry.endswith("/") and entry not in rows:
                raise TableError(f"{path}: {row.folder} names {entry}, which has no row")
    return rows


def source_files(root):
    for directory, dirs, files in os.walk(root):
        # The build trees (build/, build-package/, ...) lie at the top.
        top = os.path.samefile(directory, root)
        dirs[:] = sorted(
            d for d in dirs if d not in SKIPPED_DIRS and not (top and d.startswith("build"))
        )
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def row_of(path, rows):
    best = None
    for folder in rows:
        if path.startswith(folder) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def project_path(root, includer, quote, name, top_folders):
    """The include's path in the project, or None for an outside header."""
    if name.split("/", 1)[0] in top_folders:
        return os.path.normpath(name).replace(os.sep, "/")
    if quote == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(includer), name))
        if os.path.isfile(os.path.join(root, beside)):
            return beside.replace(os.sep, "/")
    return None


def allowed_arrow(row, target, included):
    if target == row.folder:
        return True
    return "*" in row.allowed or target in row.allowed or included in row.allowed


def include_cycles(edges):
    """The circles of the piece graph (strongly connected parts of more than one piece)."""
    index, low, stack, on_stack, circles = {}, {}, [], set(), []

    def visit(piece):
        index[piece] = low[piece] = len(index)
        stack.append(piece)
        on_stack.add(piece)
        for other in sorted(edges.get(piece, ())):
            if other not in index:
                visit(other)
                low[piece] = min(low[piece], low[other])
            elif other in on_stack:
                low[piece] = min(low[piece], index[other])
        if low[piece] == index[piece]:
            circle = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                circle.append(other)
                if other == piece:
                    break
            if len(circle) > 1:
                circles.append(sorted(circle))

    for piece in sorted(edges):
        if piece not in index:
            visit(piece)
    return circles


def piece_of(path):
    return os.path.splitext(path)[0]


def check(root, table):
    rows = read_table(os.path.join(root, table))
    top_folders = {folder.split("/", 1)[0] for folder in rows}
    guarded = sorted({pattern for row in rows.values() for pattern in row.libraries})
    faults = []
    edges = {}
    for path in source_files(root):
        own = row_of(path, rows)
        if own is None:
            faults.append(f"{path}: its folder has no row in the layering table")
            continue
        row = rows[own]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            included = project_path(root, path, quote, name, top_folders)
            if included is None:
                if any(fnmatch.fnmatch(name, p) for p in guarded) and not any(
                    fnmatch.fnmatch(name, p) for p in row.libraries
                ):
                    faults.append(f"{path}:{number}: {own} may not include <{name}>")
                continue
            if piece_of(included) != piece_of(path):
                edges.setdefault(piece_of(path), set()).add(piece_of(included))
            target = row_of(included, rows)
            if target is None:
                faults.append(f"{path}:{number}: {included} is in no row's folder")
            elif not allowed_arrow(row, target, included):
                faults.append(f"{path}:{number}: {own} may not include {included} ({target})")
    for circle in include_cycles(edges):
        faults.append("these pieces include each other round a circle: " + ", ".join(circle))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--table", default="docs/ARCHITECTURE.md")
    args = parser.parse_args()
    try:
        faults = check(os.path.abspath(args.root), args.table)
    except TableError as e:
        print(f"layering table: {e}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} fault(s) against the layering table of {args.table}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

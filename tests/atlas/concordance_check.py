#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The concordance (values.html) of a freshly made atlas against enocdic.txt and the tablet pages:
every line of the dictionary that the number search can find stands once under its own number,
as a word with its meaning (linked to the program's search for it) or, a tablet's name line,
merged into the row of that name; every name stands under its own value; words.js holds the
same words. Prints the three counts.

Usage: concordance_check.py ATLASMAKER RUN_DIR
Exit status 0 when all agrees, 1 otherwise."""

import collections
import html.parser
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atlas_pages import TABLETS, read_tablet_page  # noqa: E402

PROGRAM = "../index.html"
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def dictionary_lines(run_dir):
    """(word, meaning, number) of each line with a full stop, as the number search reads it:
    the digits after the first full stop."""
    with open(os.path.join(run_dir, "enocdic.txt"), "rb") as source:
        text = source.read().decode("ascii").replace("\r\n", "\n")
    lines = []
    for line in text.split("\n"):
        if "." not in line:
            continue
        before, after = line.split(".", 1)
        number = int(re.match(r"[ \t]*(\d*)", after).group(1) or 0)
        fields = [f for f in before.split("\t") if f]
        lines.append((fields[0], fields[1] if len(fields) > 1 else "", number))
    return lines


class _Concordance(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.value = None
        self.item = None
        self.names, self.words = [], []
        self.span = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        classes = (attrs.get("class") or "").split()
        if tag == "tr" and (attrs.get("id") or "").startswith("value-"):
            self.value = int(attrs["id"][len("value-"):])
        elif tag == "li" and self.value is not None:
            self.item = {"kind": classes[0], "word": attrs.get("data-word"), "value": self.value,
                         "href": None, "meaning": "", "merged": False}
        elif self.item is not None and tag == "a":
            self.item["href"] = attrs.get("href")
        elif self.item is not None and tag == "span":
            self.span = classes[0] if classes else None
            if self.span == "in-dictionary":
                self.item["merged"] = True

    def handle_endtag(self, tag):
        if tag == "li" and self.item is not None:
            (self.names if self.item["kind"] == "name" else self.words).append(self.item)
            self.item = None
        elif tag == "span":
            self.span = None
        elif tag == "tr":
            self.value = None

    def handle_data(self, data):
        if self.item is not None and self.span == "meaning":
            self.item["meaning"] += data


def main():
    atlasmaker, run_dir = (os.path.abspath(a) for a in sys.argv[1:3])
    lines = dictionary_lines(run_dir)
    with tempfile.TemporaryDirectory() as scratch:
        atlas = os.path.join(scratch, "atlas")
        subprocess.run([atlasmaker, "--program", PROGRAM, run_dir, atlas], check=True)
        reader = _Concordance()
        with open(os.path.join(atlas, "values.html"), encoding="utf-8") as page:
            reader.feed(page.read())
        rows = {}
        for tablet in TABLETS:
            for row in read_tablet_page(atlas, tablet).values():
                rows[tablet.lower() + ".html#" + row.id] = row
        with open(os.path.join(atlas, "words.js"), encoding="utf-8") as script:
            script_words = re.findall(r'^\["([^"]*)","([^"]*)",(-?\d+)\],$', script.read(), re.M)

    # Every name under its own value, once.
    names = collections.Counter((n["href"], n["value"]) for n in reader.names)
    expected = collections.Counter((href, row.value) for href, row in rows.items())
    if names != expected:
        fail("the names under their values differ from the tablet pages' (%d against %d)"
             % (sum(names.values()), sum(expected.values())))
    # Every line once: the words are the lines that are not merged into a name of their value.
    shown = collections.Counter((w["word"], w["meaning"], w["value"]) for w in reader.words)
    merged_words = {(n["word"], n["value"]) for n in reader.names if n["merged"]}
    merged = 0
    left = collections.Counter(shown)
    for word, meaning, number in lines:
        if left[(word, meaning, number)] > 0:
            left[(word, meaning, number)] -= 1
        elif (word, number) in merged_words:
            merged += 1
        else:
            fail("the line %s %s .%d is under no value as its word or its name"
                 % (word, meaning, number))
    for entry, count in (+left).items():
        fail("values.html shows %s %d times more than the dictionary has it" % (entry, count))
    for word, value in merged_words:
        if not any(w == word and n == value for w, _, n in lines):
            fail("the name %s under %d is marked as in the dictionary, which has no line of it"
                 % (word, value))
    for item in reader.words:
        if item["href"] != PROGRAM + "#text=" + item["word"]:
            fail("the word %s links %s" % (item["word"], item["href"]))
    if collections.Counter((w, m, int(v)) for w, m, v in script_words) != shown:
        fail("words.js does not hold the words values.html shows")
    if failures:
        print("%d disagreements" % len(failures))
        return 1
    print("%d dictionary lines: %d words of their own and %d tablets' names merged into the rows"
          " of %d names" % (len(lines), len(reader.words), merged, len(reader.names)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

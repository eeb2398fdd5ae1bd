# SPDX-License-Identifier: MIT
"""The atlas's printed pages, as Page.printToPDF writes them and pdftotext -bbox reads them back:
the words of each page with their boxes, and what a page handed out must show. Shared by the
atlas's browser check."""

import base64
import itertools
import os
import re
import subprocess

PAPERS = {"A4": (8.27, 11.69), "Letter": (8.5, 11.0)}
MARGIN_IN = 0.4
TABLETS = ["AIR", "WATER", "FIRE", "EARTH"]
# The words a name's label starts with, in the first column of a name table.
LABEL_STARTS = {"Tablet", "Name", "King", "Senior", "intelligence", "control", "Kerub",
                "Archangel", "Spirit", "Ruling"}
# What names a page's section: the running head of a names table ("The FIRE tablet · AIR of
# FIRE", "... · names of the whole tablet"), the letter table's caption, a handout's tables.
_SECTION = re.compile(r"\b(AIR|WATER|FIRE|EARTH) of (AIR|WATER|FIRE|EARTH)\b|names of the whole "
                      r"tablet|letters of the (AIR|WATER|FIRE|EARTH) tablet|tablet's own names")
_TABLET = re.compile(r"\bThe (AIR|WATER|FIRE|EARTH) tablet\b|\bof (AIR|WATER|FIRE|EARTH)\b")


def print_page(driver, url, paper, pdf):
    """Prints `url` on `paper` into the file `pdf`, as a reader prints it with the browser's
    default margins, no background graphics and no header or footer of the browser's own."""
    width, height = PAPERS[paper]
    driver.get(url)
    printed = driver.execute_cdp_cmd("Page.printToPDF", {
        "paperWidth": width, "paperHeight": height, "printBackground": False,
        "preferCSSPageSize": False})
    with open(pdf, "wb") as out:
        out.write(base64.b64decode(printed["data"]))


def pdf_pages(pdf):
    """The words of each page of `pdf`: (text, x0, y0, x1, y1) in reading order."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                         check=True).stdout
    pages = []
    for page in re.findall(r"<page [^>]*>(.*?)</page>", out, re.S):
        words = []
        for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                             r'yMax="([\d.]+)">([^<]*)</word>', page):
            words.append((m.group(5), float(m.group(1)), float(m.group(2)), float(m.group(3)),
                          float(m.group(4))))
        pages.append(words)
    return pages


def overlaps(words):
    """Pairs of words whose boxes overlap by more than a fifth of the smaller box's height and
    of its width: neighbouring lines and words may touch, no text may stand over other text."""
    found = []
    ordered = sorted(words, key=lambda w: w[2])
    for i, a in enumerate(ordered):
        for b in itertools.islice(ordered, i + 1, None):
            if b[2] >= a[4]:
                break
            dx = min(a[3], b[3]) - max(a[1], b[1])
            dy = min(a[4], b[4]) - max(a[2], b[2])
            if dx > 0.2 * min(a[3] - a[1], b[3] - b[1]) and dy > 0.2 * min(a[4] - a[2],
                                                                             b[4] - b[2]):
                found.append((a[0], b[0]))
    return found


def _split_row(words):
    """Where a names table goes on below its repeated head on a page, the words it goes on with
    when they are not the start of a name's label (a row split between pages), else None."""
    heads = [w for w in words if w[0] == "Dictionary"]
    for head in heads:
        label_head = [w for w in words if w[0] == "Name" and abs(w[2] - head[2]) < 2]
        if not label_head:
            continue
        letters_head = [w for w in words if w[0] == "Letters" and abs(w[2] - head[2]) < 2]
        label_right = letters_head[0][1] if letters_head else label_head[0][1] + 60
        # The head's column titles may wrap to a second line.
        head_bottom = max(w[4] for w in words if w[2] < head[4] + 1 and w[4] > head[2])
        head_bottom = max([head_bottom] + [w[4] for w in words
                                           if head[4] - 1 < w[2] < head[4] + 4
                                           and w[0] in ("column", "from", "1)")])
        below = [w for w in words if w[2] > head_bottom - 0.5]
        if not below:
            return None
        first_top = min(w[2] for w in below)
        first_words = [w for w in below if abs(w[2] - first_top) < 2]
        labels = [w for w in first_words if w[1] < label_right - 1]
        if not labels or labels[0][0] not in LABEL_STARTS:
            return " ".join(w[0] for w in first_words)
        return None
    return None


def _same_line(a, b):
    return min(a[4], b[4]) - max(a[2], b[2]) > 0.5 * min(a[4] - a[2], b[4] - b[2])


def _next_on_line(words, word, within):
    """The word that follows `word` on its line, when it starts within `within` points."""
    after = [w for w in words if _same_line(word, w) and 0 <= w[1] - word[3] < within]
    return min(after, key=lambda w: w[1]) if after else None


def split_squares(words):
    """The square entries ("(3, 7 V/O)") that do not stand whole on one line: each of their
    words followed on its own line by the next, up to the one that closes the entry."""
    split = []
    for word in words:
        if not re.match(r"^\(\d+,$", word[0]):
            continue
        entry, at = [word[0]], word
        while ")" not in at[0] and len(entry) < 4:
            at = _next_on_line(words, at, 6)
            if at is None:
                split.append(" ".join(entry))
                break
            entry.append(at[0])
    return split


# 2 mm in points.
CLEAR_PT = 72 / 25.4 * 2


def _nearest(words, word, text, within):
    near = [w for w in words if w[0] == text and abs(w[1] - word[1]) + abs(w[2] - word[2]) < within]
    return min(near, key=lambda w: abs(w[1] - word[1]) + abs(w[2] - word[2])) if near else None


def crowded_number_of_spirit(words):
    """Each word of a "Number of Spirit" (on one line or on several) that stands less than 2 mm
    from a word of its line that is not its own."""
    crowded = []
    for number in (w for w in words if w[0] == "Number"):
        of = _nearest(words, number, "of", 40)
        spirit = of and _nearest(words, of, "Spirit", 40)
        if spirit is None:
            continue
        own = [number, of, spirit]
        for word in own:
            for other in words:
                if any(other is o for o in own) or not _same_line(word, other):
                    continue
                gap = max(other[1] - word[3], word[1] - other[3])
                if gap < CLEAR_PT:
                    crowded.append("%s %.1f pt from %s" % (word[0], gap, other[0]))
    return crowded


def check_pdf(pdf, tablets, what, paper, fail):
    """The printed pages of `pdf`: each of `tablets` starts a page of its own, no name row is
    split between pages, no square's entry is split across lines, every "Number of Spirit"
    stands 2 mm clear of the words beside it, nothing runs off the paper, no text overlaps other
    text, no text is smaller than 8 pt, and every page names its tablet and its section and
    carries its number.
    Returns the number of pages."""
    pages = pdf_pages(pdf)
    starts = {}
    paper_width_in = PAPERS[paper][0]
    # A word's box as pdftotext measures it may pass the text's edge by a fraction of a point.
    right_edge = (paper_width_in - MARGIN_IN) * 72 + 2
    for number, words in enumerate(pages, 1):
        where = "%s, page %d" % (what, number)
        if not words:
            fail("%s is empty" % where)
            continue
        text = " ".join(w[0] for w in words)
        beyond = [w[0] for w in words if w[3] > right_edge]
        if beyond:
            fail("%s: runs off the paper on the right: %s" % (where, beyond[:5]))
        top = min(w[2] for w in words)
        first_line = " ".join(w[0] for w in words if abs(w[2] - top) < 2)
        m = re.match(r"The (AIR|WATER|FIRE|EARTH) tablet$", first_line)
        if m:
            starts[m.group(1)] = number
        for tablet in tablets:
            if "The %s tablet Every name" % tablet in text and starts.get(tablet) != number:
                fail("%s: the %s tablet starts within the page" % (where, tablet))
        split = _split_row(words)
        if split is not None:
            fail("%s: a name row is split: the table goes on with %r" % (where, split))
        for entry in split_squares(words)[:3]:
            fail("%s: the square %r is split across lines" % (where, entry))
        for crowded in crowded_number_of_spirit(words)[:3]:
            fail("%s: Number of Spirit: %s" % (where, crowded))
        for a, b in overlaps(words)[:3]:
            fail("%s: %r stands over %r" % (where, a, b))
        # A word's box is the font's whole height: about 1.15 of its size for these fonts.
        small = [w[0] for w in words if w[4] - w[2] < 8 * 1.1]
        if small:
            fail("%s: text smaller than 8 pt: %s" % (where, small[:5]))
        if not _TABLET.search(text) or not _SECTION.search(text):
            fail("%s names no tablet or no section: %r" % (where, text[:80]))
        if not re.search(r"\bpage %d of %d\b" % (number, len(pages)), text):
            fail("%s carries no page number of its own" % where)
    for tablet in tablets:
        if tablet not in starts:
            fail("%s: no page starts with the %s tablet" % (what, tablet))
    return len(pages)


def check_print(driver, atlas_dir, scratch, fail):
    """all.html within 32 A4 and 34 Letter pages, a tablet's page, and each handout within 3 A4
    pages; every page as check_pdf has it."""
    limits = [("all.html", TABLETS, {"A4": 32, "Letter": 34}),
              ("water.html", ["WATER"], {"A4": 8, "Letter": 9})]
    limits += [("%s-handout.html" % t.lower(), [], {"A4": 3, "Letter": 3}) for t in TABLETS]
    for page, tablets, most in limits:
        for paper in PAPERS:
            pdf = os.path.join(scratch, "%s-%s.pdf" % (page, paper))
            print_page(driver, "file://" + os.path.join(atlas_dir, page), paper, pdf)
            what = "%s at %s" % (page, paper)
            count = check_pdf(pdf, tablets, what, paper, fail)
            print("%s: %d pages" % (what, count))
            if count > most[paper]:
                fail("%s: %d pages, more than %d" % (what, count, most[paper]))

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The atlas in headless Chromium, opened from file:// as a reader of the installed atlas opens it:

  outlines   for a sample of names (every kind, every tablet), reached by the pointer and by the
             keyboard, each outlined square lies over the square of the engine's geometry on the
             page's picture (the squares the build's layout description gives), numbered in
             reading order; an angel's numbers start at 2 and
             its caption names the tablet spirit name
  print      all.html and a tablet's page printed through Page.printToPDF at A4 and at Letter:
             each tablet starts a page, no name row is split between pages (rows found in
             pdftotext -bbox: below the table heading a page repeats, its first words must be
             the start of a name's label), and nothing runs off the paper
  no script  with scripts off, a tablet's page still shows every name and its squares
  axe        axe-core finds no violation on the index, a tablet's page and all.html

Needs Debian's chromium, chromium-driver, python3-selenium (run with /usr/bin/python3),
poppler-utils, and axe-core under tests/page/node_modules (tests/page/install_packages.sh).
Usage: browser_check.py ATLAS_DIR [--screenshot PNG], with VELDRAN_LAYOUT_JSON naming the build's
description of the screen (tests/support/screen_layout.py).
Exit status 0 when all is well, 1 otherwise."""

import argparse
import base64
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from browser_page import open_browser  # noqa: E402
from atlas_pages import SUBQUADRANTS, TABLETS  # noqa: E402
import screen_layout  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

AXE = os.path.join(HERE, "..", "page", "node_modules", "axe-core", "axe.min.js")
PAPERS = {"A4": (8.27, 11.69), "Letter": (8.5, 11.0)}
MARGIN_IN = 0.4
# The words a name's label starts with, in the first column of a name table.
LABEL_STARTS = {"Tablet", "Name", "King", "Senior", "intelligence", "control", "Kerub",
                "Archangel", "Spirit", "Ruling"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


LAYOUT = screen_layout.load()


def sample_ids(tablet, index):
    """Every kind of name of `tablet`, the square names from one of its sub-quadrants (a
    different one for each tablet)."""
    t = tablet.lower()
    element = TABLETS[index]
    left, kerub_row, columns = SUBQUADRANTS[element]
    base = "%s-%s" % (t, element.lower())
    column, row = columns[(index + 1) % 4], kerub_row + 2 + index
    return [t + "-spirit-name", t + "-god-1", t + "-god-2", t + "-god-3", t + "-king"] + \
        ["%s-senior-%d" % (t, k) for k in range(1, 7)] + \
        [base + "-intelligence", base + "-control-force", "%s-kerub-%d" % (base, column),
         "%s-archangel-%d" % (base, column), "%s-spirit-%d-%d" % (base, column, row),
         "%s-ruling-angel-%d-%d" % (base, column, row)]


_OUTLINE = """
const row = document.getElementById(arguments[0]);
const figure = row.closest('article').querySelector('figure.picture');
const img = figure.querySelector('img').getBoundingClientRect();
const boxes = Array.from(figure.querySelectorAll('.overlay .box')).map(function (box) {
  const r = box.getBoundingClientRect();
  return {square: box.dataset.square, number: box.textContent,
          left: r.left, top: r.top, right: r.right, bottom: r.bottom};
});
return {img: {left: img.left, top: img.top, width: img.width, height: img.height},
        boxes: boxes, squares: row.dataset.squares, prefix: row.dataset.prefix || '',
        caption: figure.querySelector('.where').textContent,
        label: row.querySelector('th').textContent,
        focused: document.activeElement === row};
"""


def check_outline(driver, row_id, how):
    shown = driver.execute_script(_OUTLINE, row_id)
    what = "%s (%s)" % (row_id, how)
    squares = [tuple(int(n) for n in s.split(",")) for s in shown["squares"].split()]
    if [b["square"] for b in shown["boxes"]] != ["%d,%d" % s for s in squares]:
        fail("%s: outlines %s for squares %s" % (what, [b["square"] for b in shown["boxes"]],
                                                  squares))
        return
    first = 2 if shown["prefix"] else 1
    img = shown["img"]
    sx, sy = img["width"] / 640.0, img["height"] / 350.0
    for i, (box, (column, row)) in enumerate(zip(shown["boxes"], squares)):
        x0, y0, x1, y1 = LAYOUT.square_box(column, row)
        expected = (img["left"] + x0 * sx, img["top"] + y0 * sy,
                    img["left"] + x1 * sx, img["top"] + y1 * sy)
        got = (box["left"], box["top"], box["right"], box["bottom"])
        if any(abs(a - b) > 1.0 for a, b in zip(expected, got)):
            fail("%s: square (%d, %d) outlined at %s, the picture's square is at %s"
                 % (what, column, row, got, expected))
        if box["number"] != str(first + i):
            fail("%s: square (%d, %d) numbered %r, letter %d" % (what, column, row,
                                                                 box["number"], first + i))
    if shown["prefix"] and "tablet spirit name" not in shown["caption"]:
        fail("%s: the caption does not say where the first letter comes from: %r"
             % (what, shown["caption"]))
    if not shown["caption"].startswith(shown["label"]):
        fail("%s: the caption names another name: %r" % (what, shown["caption"]))


def check_outlines(driver, atlas_dir):
    for index, tablet in enumerate(TABLETS):
        driver.get("file://" + os.path.join(atlas_dir, tablet.lower() + ".html"))
        ids = sample_ids(tablet, index)
        # The pointer: over each name in turn.
        for row_id in ids:
            row = driver.find_element(By.ID, row_id)
            driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", row)
            ActionChains(driver, duration=0).move_to_element(row).perform()
            check_outline(driver, row_id, "pointer")
        # The keyboard: Tab from the top of the page to the first name, then the arrow keys.
        ActionChains(driver, duration=0).move_by_offset(0, 0).perform()
        driver.execute_script("window.scrollTo(0, 0); document.activeElement.blur();")
        for _ in range(20):
            ActionChains(driver, duration=0).send_keys(Keys.TAB).perform()
            if driver.execute_script("return document.activeElement.matches('tr.name')"):
                break
        order = driver.execute_script(
            "return Array.from(document.querySelectorAll('tr.name')).map(r => r.id)")
        for step, row_id in enumerate(order[:8]):
            if step > 0:
                ActionChains(driver, duration=0).send_keys(Keys.ARROW_DOWN).perform()
            if driver.execute_script("return document.activeElement.id") != row_id:
                fail("%s: the keyboard does not reach %s in order" % (tablet, row_id))
                break
            check_outline(driver, row_id, "keyboard")
        # Focus moved to a name far down the page, as a link to it or a screen reader moves it.
        for row_id in ids[-2:]:
            driver.execute_script("document.getElementById(arguments[0]).focus()", row_id)
            check_outline(driver, row_id, "focus")


def check_without_script(driver, atlas_dir):
    """With scripts off the page still holds every name with its squares written out."""
    driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    try:
        driver.get("file://" + os.path.join(atlas_dir, "earth.html"))
        # The driver's own scripts still run.
        rows = driver.execute_script("return Array.from(document.querySelectorAll('tr.name')).map("
                     "r => [r.id, r.querySelector('td.squares').innerText])")
        caption = driver.execute_script("return document.querySelector('.where').innerText")
    finally:
        driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
    if len(rows) != 1 + 3 + 1 + 6 + 4 * (2 + 8 + 32):
        fail("without script: the EARTH page shows %d names" % len(rows))
    for row_id, squares in rows:
        if row_id != "earth-spirit-name" and not re.search(r"\(\d+, \d+\)", squares):
            fail("without script: %s shows no squares (%r)" % (row_id, squares))
    if "Point at" in caption:
        fail("without script: the caption offers outlines: %r" % caption)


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


def check_pdf(pdf, tablets, what, paper_width_in):
    pages = pdf_pages(pdf)
    starts = {}
    # A word's box as pdftotext measures it may pass the text's edge by a fraction of a point.
    right_edge = (paper_width_in - MARGIN_IN) * 72 + 2
    for number, words in enumerate(pages, 1):
        if not words:
            continue
        beyond = [w[0] for w in words if w[3] > right_edge]
        if beyond:
            fail("%s, page %d: runs off the paper on the right: %s" % (what, number, beyond[:5]))
        top = min(w[2] for w in words)
        first_line = " ".join(w[0] for w in words if abs(w[2] - top) < 2)
        m = re.match(r"The (AIR|WATER|FIRE|EARTH) tablet$", first_line)
        if m:
            starts[m.group(1)] = number
        for tablet in tablets:
            heading = "The %s tablet" % tablet
            text = " ".join(w[0] for w in words)
            if heading + " Every name" in text and starts.get(tablet) != number:
                fail("%s: the %s tablet does not start page %d" % (what, tablet, number))
        # Below the table heading the page repeats ("Name Letters Value Squares (column, row)
        # Spellings Dictionary"), the first words must be at the top of a name's row.
        heads = [w for w in words if w[0] == "Dictionary"]
        names = [w for w in words if w[0] == "Name"]
        for head in heads:
            label_head = [n for n in names if abs(n[2] - head[2]) < 2]
            if not label_head:
                continue
            letters_head = [w for w in words if w[0] == "Letters" and abs(w[2] - head[2]) < 2]
            label_right = letters_head[0][1] if letters_head else label_head[0][1] + 60
            # The heading's second line: "(column, row)" under "Squares".
            below = [w for w in words if w[2] > head[4] - 0.5
                     and not (w[0] in ("(column,", "row)", "(column, row)")
                              and w[2] < head[4] + 12)]
            if not below:
                continue
            first_top = min(w[2] for w in below)
            first_words = [w for w in below if abs(w[2] - first_top) < 2]
            labels = [w for w in first_words if w[1] < label_right - 1]
            if not labels or labels[0][0] not in LABEL_STARTS:
                fail("%s, page %d: a name row is split: the table goes on with %r"
                     % (what, number, " ".join(w[0] for w in first_words)))
            break
    for tablet in tablets:
        if tablet not in starts:
            fail("%s: no page starts with the %s tablet" % (what, tablet))
    return len(pages)


def check_print(driver, atlas_dir, scratch):
    for paper, (width, height) in PAPERS.items():
        for page, tablets in (("all.html", TABLETS), ("water.html", ["WATER"])):
            driver.get("file://" + os.path.join(atlas_dir, page))
            printed = driver.execute_cdp_cmd("Page.printToPDF", {
                "paperWidth": width, "paperHeight": height, "printBackground": False,
                "marginLeft": MARGIN_IN, "marginRight": MARGIN_IN,
                "preferCSSPageSize": False})
            pdf = os.path.join(scratch, "%s-%s.pdf" % (page, paper))
            with open(pdf, "wb") as out:
                out.write(base64.b64decode(printed["data"]))
            count = check_pdf(pdf, tablets, "%s at %s" % (page, paper), width)
            print("%s at %s: %d pages" % (page, paper, count))


def console_errors(driver, what):
    for entry in driver.get_log("browser"):
        if entry["level"] == "SEVERE":
            fail("%s: the console says %s" % (what, entry["message"]))


def check_axe(driver, atlas_dir):
    with open(AXE, encoding="utf-8") as source:
        axe = source.read()
    # all.html repeats the tablet pages; what it adds is four tablets' landmarks and ids on one
    # page, and all of axe over its 700 rows would take half a minute.
    runs = [("index.html", "{}"), ("fire.html", "{}"),
            ("all.html", "{runOnly: ['landmark-unique', 'duplicate-id-aria', 'region']}")]
    for page, only in runs:
        console_errors(driver, page)
        driver.get("file://" + os.path.join(atlas_dir, page))
        driver.execute_script(axe)
        result = driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, Object.assign({resultTypes: ['violations'], preload: false}, "
            + only + "))"
            ".then(r => done(r.violations.map(v => v.id + ': ' + v.help + ' (' +"
            " v.nodes.length + ' places, e.g. ' + v.nodes[0].target.join(' ') + ')')))"
            ".catch(e => done(['axe failed: ' + e]));")
        for violation in result:
            fail("%s: axe: %s" % (page, violation))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("atlas_dir")
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    atlas_dir = os.path.abspath(args.atlas_dir)
    if not os.path.exists(AXE):
        print("no axe-core: run tests/page/install_packages.sh")
        return 1
    driver = open_browser(1400, 1000)
    driver.set_script_timeout(60)
    try:
        with tempfile.TemporaryDirectory() as scratch:
            check_outlines(driver, atlas_dir)
            check_without_script(driver, atlas_dir)
            check_print(driver, atlas_dir, scratch)
            check_axe(driver, atlas_dir)
        console_errors(driver, "the last page")
        if args.screenshot:
            driver.set_window_size(1200, 860)
            driver.get("file://" + os.path.join(atlas_dir, "fire.html"))
            row = driver.find_element(By.ID, "fire-air-ruling-angel-1-3")
            driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", row)
            row.send_keys("")
            driver.execute_script("arguments[0].focus()", row)
            driver.save_screenshot(args.screenshot)
    finally:
        driver.quit()
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("the atlas's outlines, print and accessibility checks pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())

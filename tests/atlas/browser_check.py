#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The atlas in headless Chromium, opened from file:// as a reader of the installed atlas opens it:

  outlines   for a sample of names (every kind, every tablet), reached by the pointer and by the
             keyboard, each outlined square lies over the square of the engine's geometry on the
             page's picture (the squares the build's layout description gives), numbered in
             reading order; an angel's numbers start at 2 and
             its caption names the tablet spirit name
  numbers    for every name of every tablet (and of FIRE on the phones), each reading-order
             number is wholly in sight, under no outline and no other number; the numbers round
             the picture stand by their rows and columns, at 11 px or more, each apart from the
             others
  lookup     the letter table is one Tab stop moved through by the arrow keys, which stop at its
             edges; every square of the FIRE tablet, chosen, lists exactly the names whose
             squares include it, saying how many as the tables write the square ("(3, 7 V/O)"),
             and outlines that square
  search     a table of cases (a name in another case, a spelling, a King's other reading, an
             Archangel by its Kerub's spelling, the whole Name of God with and without blanks, U
             for V, a value, nothing) finds the names of all four tablets that have it, shown as
             the tablet has them; a result followed shows its row
  print      all.html, a tablet's page and the handouts through Page.printToPDF at A4 and Letter
             (print_pdf.py), the printed tablet's letters at 4.5:1 or more in grey, with no
             picture printed, the names tables' columns at the print style's widths, and no
             printed page speaking of links
  columns    at 1280 px and wider the WATER page's dictionary lines keep their columns
  phone      at 390 and 320 px: no page (the handouts among them) is wider than the screen, the pinned picture takes at most 35 %
             of the screen's height, a followed link and a search result show their row wholly
             below it
  noscript   with scripts off, a tablet's page still shows every name and its squares
  axe        axe-core finds no violation on the index, a tablet's page, values.html, a handout,
             and in all.html's landmarks and ids

Needs Debian's chromium, chromium-driver, python3-selenium (run with /usr/bin/python3),
poppler-utils, and axe-core under tests/page/node_modules (tests/page/install_packages.sh).
Usage: browser_check.py [--only CHECK,...] ATLAS_DIR, with VELDRAN_LAYOUT_JSON naming the
build's description of the screen (tests/support/screen_layout.py).
Exit status 0 when all is well, 1 otherwise."""

import argparse
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from browser_page import open_browser  # noqa: E402
from atlas_pages import SUBQUADRANTS, TABLETS, read_tablet_page, square_anchor  # noqa: E402
from print_pdf import check_print  # noqa: E402
import screen_layout  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

AXE = os.path.join(HERE, "..", "page", "node_modules", "axe-core", "axe.min.js")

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
    kerub, spirit = square_anchor(column, kerub_row), square_anchor(column, row)
    return [t + "-spirit-name", t + "-god-1", t + "-god-2", t + "-god-3", t + "-king"] + \
        ["%s-senior-%d" % (t, k) for k in range(1, 7)] + \
        [base + "-intelligence", base + "-control-force", "%s-kerub-%s" % (base, kerub),
         "%s-archangel-%s" % (base, kerub), "%s-spirit-%s" % (base, spirit),
         "%s-ruling-angel-%s" % (base, spirit)]


_OUTLINE = """
const row = document.getElementById(arguments[0]);
const figure = row.closest('article').querySelector('figure.picture');
const img = figure.querySelector('img').getBoundingClientRect();
const numbers = Array.from(figure.querySelectorAll('.overlay .order span'));
const boxes = Array.from(figure.querySelectorAll('.overlay .box')).map(function (box, i) {
  const r = box.getBoundingClientRect();
  return {square: box.dataset.square, number: numbers[i] ? numbers[i].textContent : '',
          left: r.left, top: r.top, right: r.right, bottom: r.bottom};
});
return {img: {left: img.left, top: img.top, width: img.width, height: img.height},
        boxes: boxes, squares: row.dataset.squares, prefix: row.dataset.prefix || '',
        caption: figure.querySelector('.where').textContent,
        label: row.querySelector('th .label').textContent,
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
            # Centred, each row lands under the same point of the window, where a resting
            # pointer chooses nothing: the pointer moves on over the row.
            ActionChains(driver, duration=0).move_to_element(row).move_by_offset(
                0, 0).perform()
            ActionChains(driver, duration=0).move_by_offset(2, 1).perform()
            check_outline(driver, row_id, "pointer")
        # The keyboard: Tab from the top of the page to the first name, then the arrow keys.
        ActionChains(driver, duration=0).move_by_offset(0, 0).perform()
        driver.execute_script("window.scrollTo(0, 0); document.activeElement.blur();")
        for _ in range(40):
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
        if row_id != "earth-spirit-name" and not re.search(r"\(\d+, \d+[ )]", squares):
            fail("without script: %s shows no squares (%r)" % (row_id, squares))
    if "Point at" in caption:
        fail("without script: the caption offers outlines: %r" % caption)


_NUMBERS_SEEN = """
// Every name of the page outlined in turn: each reading-order number must be what stands at its
// corners and its middle, with the outlines made hit-testable for the look.
const figure = document.querySelector('figure.picture');
const overlay = figure.querySelector('.overlay');
const hidden = [];
figure.scrollIntoView({block: 'start'});
for (const row of document.querySelectorAll('tr.name')) {
  row.focus({preventScroll: true});
  overlay.style.pointerEvents = 'auto';
  for (const number of overlay.querySelectorAll('.order span')) {
    const r = number.getBoundingClientRect();
    const points = [[r.left + 1, r.top + 1], [r.right - 1, r.top + 1], [r.left + 1, r.bottom - 1],
                    [r.right - 1, r.bottom - 1], [(r.left + r.right) / 2, (r.top + r.bottom) / 2]];
    for (const [x, y] of points) {
      const at = document.elementFromPoint(x, y);
      if (at !== number) {
        hidden.push(row.id + ': number ' + number.textContent + ' under ' +
                    (at ? at.className || at.tagName : 'nothing'));
        break;
      }
    }
  }
  overlay.style.pointerEvents = '';
}
// The numbers round the picture: column c over the middle of the squares of column c.
const g = figure.dataset;
const img = figure.querySelector('img').getBoundingClientRect();
const sx = img.width / Number(g.frameWidth), sy = img.height / Number(g.frameHeight);
figure.querySelectorAll('.numbers .column').forEach(function (n, c) {
  const r = n.getBoundingClientRect();
  const middle = img.left + sx * (Number(g.squaresLeft) + Number(g.squareWidth) * (c + 0.5));
  if (Math.abs((r.left + r.right) / 2 - middle) > 2 || n.textContent !== String(c + 1)) {
    hidden.push('column number ' + n.textContent + ' stands off its column');
  }
});
figure.querySelectorAll('.numbers .row').forEach(function (n, i) {
  const r = n.getBoundingClientRect();
  const middle = img.top + sy * (Number(g.squaresTop) + Number(g.squareHeight) * (i + 0.5));
  if (Math.abs((r.top + r.bottom) / 2 - middle) > 2 || n.textContent !== String(i + 1)) {
    hidden.push('row number ' + n.textContent + ' stands off its row');
  }
});
// Every number round the picture at 11 px or more, its text clear of every other number's by
// a pixel at the least.
const texts = Array.from(figure.querySelectorAll('.numbers span')).map(function (n) {
  const range = document.createRange();
  range.selectNodeContents(n);
  return {n: n, r: range.getBoundingClientRect(), size: parseFloat(getComputedStyle(n).fontSize)};
});
texts.forEach(function (a, i) {
  if (a.size < 11) hidden.push('number ' + a.n.textContent + ' at ' + a.size + ' px');
  texts.slice(i + 1).forEach(function (b) {
    const dx = Math.max(a.r.left - b.r.right, b.r.left - a.r.right);
    const dy = Math.max(a.r.top - b.r.bottom, b.r.top - a.r.bottom);
    if (dx < 1 && dy < 0) {
      hidden.push(a.n.className + ' number ' + a.n.textContent + ' against ' + b.n.className +
                  ' number ' + b.n.textContent + ', ' + dx.toFixed(1) + ' px apart');
    }
  });
});
return hidden;
"""


def check_numbers(driver, atlas_dir, tablets=TABLETS, what=""):
    for tablet in tablets:
        driver.get("file://" + os.path.join(atlas_dir, tablet.lower() + ".html"))
        for problem in driver.execute_script(_NUMBERS_SEEN)[:5]:
            fail("%s%s: %s" % (tablet, what, problem))


_LOOKUP = """
const cell = document.querySelector(`table.letter-table td[data-square="${arguments[0]}"]`);
cell.click();
const article = cell.closest('article');
return {names: Array.from(article.querySelectorAll('.lookup a')).map(a => a.hash.slice(1)),
        boxes: Array.from(article.querySelectorAll('.overlay .box')).map(b => b.dataset.square),
        heading: article.querySelector('.lookup p').textContent,
        focused: document.activeElement === cell};
"""


# The squares of the FIRE tablet with variant letters, (column, row) from 0, as the lookup
# writes their letters.
FIRE_VARIANTS = {"6,2": " V/O", "1,3": " p/b", "4,4": " o/a", "6,12": " P/q"}


def check_lookup(driver, atlas_dir):
    tablet = "FIRE"
    rows = read_tablet_page(atlas_dir, tablet)
    driver.get("file://" + os.path.join(atlas_dir, tablet.lower() + ".html"))
    for row in range(13):
        for column in range(12):
            square = "%d,%d" % (column, row)
            shown = driver.execute_script(_LOOKUP, square)
            expected = sorted(r.id for r in rows.values() if (column, row) in r.squares)
            if sorted(shown["names"]) != expected:
                fail("%s (%d, %d): the lookup lists %s, the names reading it are %s"
                     % (tablet, row + 1, column + 1, sorted(shown["names"]), expected))
            where = "(%d, %d%s)" % (row + 1, column + 1, FIRE_VARIANTS.get(square, ""))
            heading = ("1 name reads" if len(expected) == 1 else "%d names read" % len(expected)) \
                + " the square " + where + (":" if expected else ".")
            if shown["heading"] != heading:
                fail("%s: the lookup says %r, not %r" % (tablet, shown["heading"], heading))
            if shown["boxes"] != [square] or not shown["focused"]:
                fail("%s (%d, %d): chosen, it outlines %s" % (tablet, row + 1, column + 1,
                                                             shown["boxes"]))
    # The keyboard: one Tab stop into the table, the arrow keys within it, Enter choosing.
    driver.get("file://" + os.path.join(atlas_dir, tablet.lower() + ".html"))
    first = driver.find_element(By.CSS_SELECTOR, "table.letter-table td[data-square='0,0']")
    driver.execute_script("arguments[0].focus()", first)
    keys = ActionChains(driver, duration=0)
    keys.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ENTER).perform()
    at = driver.execute_script("return document.activeElement.dataset.square")
    listed = driver.execute_script(
        "return document.querySelector('.lookup a') !== null && "
        "document.querySelector('td.chosen').dataset.square")
    if at != "2,1" or listed != "2,1":
        fail("%s: the arrow keys reach %s and Enter chooses %s, not (2, 3)" % (tablet, at, listed))
    ActionChains(driver, duration=0).send_keys(Keys.TAB).perform()
    if driver.execute_script("return document.activeElement.matches('table.letter-table *')"):
        fail("%s: Tab moves from square to square of the letter table" % tablet)
    stops = driver.execute_script(
        "return document.querySelectorAll('table.letter-table [tabindex=\"0\"]').length")
    if stops != 1:
        fail("%s: the letter table has %d Tab stops" % (tablet, stops))
    # A move stops at the grid's edges, also sideways.
    for start, key in (("11,0", Keys.ARROW_RIGHT), ("0,1", Keys.ARROW_LEFT),
                       ("3,0", Keys.ARROW_UP), ("3,12", Keys.ARROW_DOWN)):
        cell = driver.find_element(By.CSS_SELECTOR,
                                   "table.letter-table td[data-square='%s']" % start)
        driver.execute_script("arguments[0].focus()", cell)
        ActionChains(driver, duration=0).send_keys(key).perform()
        at = driver.execute_script("return document.activeElement.dataset.square")
        if at != start:
            fail("%s: %s on the square %s moves to %s" % (tablet, key, start, at))


_SEARCH = """
const input = document.getElementById('atlas-search');
input.value = arguments[0];
input.dispatchEvent(new Event('input'));
const results = input.form.querySelector('.results');
return {links: Array.from(results.querySelectorAll('a')).map(a => a.getAttribute('href')),
        shown: Array.from(results.querySelectorAll('a')).map(a => a.textContent),
        text: results.textContent};
"""


def all_names(atlas_dir):
    names = {}
    for tablet in TABLETS:
        for row in read_tablet_page(atlas_dir, tablet).values():
            names[tablet.lower() + ".html#" + row.id] = row
    return names


def search_key(text):
    """A name as the atlas's search compares it: in lower case, without blanks, V as U, Y and J
    as I (W kept)."""
    return re.sub(r"\s+", "", text.lower()).replace("v", "u").replace("y", "i").replace("j", "i")


def check_search(driver, atlas_dir):
    names = all_names(atlas_dir)
    # A name's second spelling, which is none of the names' principal letters.
    spelled = next(r for r in names.values() if len(r.spellings) > 1
                   and all(n.letters.lower() != r.spellings[1].lower() for n in names.values()))

    def by_form(query):
        return lambda r: search_key(query) in [search_key(s) for s in
                                               [r.letters] + r.spellings + r.readings]
    # (what, query, the rows it finds, or a test of the rows that have it; the letters the
    # first result shows, or None)
    cases = [
        ("a name in another case", "pSTA", by_form("pSTA"), None),
        ("a spelling that is not the principal one", spelled.spellings[1],
         by_form(spelled.spellings[1]), None),
        ("a King's other reading", "ICZHHCAL", ["earth.html#earth-king"], "iCzhihal"),
        ("a King's other reading in lower case", "iczhhcal", ["earth.html#earth-king"], None),
        ("an Archangel by its Kerub's other spelling", "Exgzd",
         ["air.html#air-fire-archangel-8-8"], "Exgsd"),
        ("the whole Name of God", "oro ibah aozpi", ["air.html#air-god-1"], "oro ibAh aozpi"),
        ("the whole Name of God without blanks", "oroibahaozpi", ["air.html#air-god-1"], None),
        ("U for the tablet's V", "autotar", ["air.html#air-senior-5"], "AVToTar"),
        ("a value", "72", lambda r: r.value == 72, None),
        ("a value of many names", " 31 ", lambda r: r.value == 31, None),
        ("no such name", "qqqq", [], None),
        ("no such value", "99999", [], None),
    ]
    for page in ("index.html", "water.html", "values.html"):
        driver.get("file://" + os.path.join(atlas_dir, page))
        for what, query, matches, letters in cases:
            shown = driver.execute_script(_SEARCH, query)
            expected = sorted(matches if isinstance(matches, list)
                              else [h for h, r in names.items() if matches(r)])
            if sorted(shown["links"]) != expected:
                fail("%s: searching %s (%r) lists %s, not %s"
                     % (page, what, query, shown["links"][:4], expected[:4]))
            if letters is not None and shown["shown"][:1] != [letters]:
                fail("%s: searching %s (%r) shows %s" % (page, what, query, shown["shown"][:1]))
            if not expected and "No name or value" not in shown["text"]:
                fail("%s: searching %s says %r" % (page, what, shown["text"]))


def check_row_in_view(driver, row_id, what):
    """The row `row_id` wholly in the window and below the pinned picture."""
    shown = driver.execute_script("""
        const row = document.getElementById(arguments[0]);
        const r = row.getBoundingClientRect();
        const f = document.querySelector('figure.picture').getBoundingClientRect();
        return {top: r.top, bottom: r.bottom, pinned: f.bottom, height: innerHeight,
                focused: document.activeElement === row};""", row_id)
    if shown["top"] < shown["pinned"] - 1 or shown["bottom"] > shown["height"] + 1:
        fail("%s: the row %s stands at %.0f to %.0f, the picture ends at %.0f of %d"
             % (what, row_id, shown["top"], shown["bottom"], shown["pinned"], shown["height"]))


def check_phone(atlas_dir):
    for width, height in ((390, 844), (320, 568)):
        driver = open_browser(width, height, mobile=True)
        try:
            for page in ["index.html", "fire.html", "all.html", "values.html"] + \
                    ["%s-handout.html" % t.lower() for t in TABLETS]:
                driver.get("file://" + os.path.join(atlas_dir, page))
                # A phone widens its layout to a page wider than the screen, and innerWidth
                # with it: the page is measured against the screen's own width.
                wide = driver.execute_script("return document.documentElement.scrollWidth")
                if wide > width:
                    fail("%d px: %s is %d px wide" % (width, page, wide))
            # The numbers on the small picture as on the large one.
            check_numbers(driver, atlas_dir, ["FIRE"], " at %d px" % width)
            url = "file://" + os.path.join(atlas_dir, "fire.html")
            driver.get(url)
            share = driver.execute_script(
                "return document.querySelector('figure.picture').getBoundingClientRect().height"
                " / innerHeight")
            if share > 0.35:
                fail("%d px: the picture takes %.0f %% of the screen" % (width, 100 * share))
            for row_id in ("fire-earth-spirit-12-2", "fire-senior-4", "fire-water-kerub-1-11"):
                driver.get(url + "#" + row_id)
                check_row_in_view(driver, row_id, "%d px, a link followed" % width)
            driver.get(url)
            shown = driver.execute_script(_SEARCH, "pSTA")
            driver.execute_script("document.querySelector('.search .results a').click()")
            row_id = shown["links"][0].split("#")[1]
            check_row_in_view(driver, row_id, "%d px, a search result followed" % width)
        finally:
            driver.quit()


def check_dictionary_columns(atlas_dir):
    """At 1280 px and wider every dictionary line keeps the window's columns on one line."""
    for width in (1280, 1600):
        driver = open_browser(width, 900)
        try:
            driver.get("file://" + os.path.join(atlas_dir, "water.html"))
            wrapped = driver.execute_script("""
                // A line's text on more than one line of the page, or past its cell.
                return Array.from(document.querySelectorAll('td.dictionary code')).filter(c => {
                  const range = document.createRange();
                  range.selectNodeContents(c);
                  const tops = new Set(Array.from(range.getClientRects()).map(r => r.top));
                  return tops.size !== 1 || range.getBoundingClientRect().right >
                    c.closest('td').getBoundingClientRect().right + 0.5;
                }).length;""")
            if wrapped:
                fail("%d px: %d dictionary lines of the WATER page wrap or overflow"
                     % (width, wrapped))
        finally:
            driver.quit()


def relative_luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def check_printed_tablet(driver, atlas_dir):
    """In print the tablet is its letter table, black on white: every letter at 4.5:1 or more
    against its square in grey, a square's variants after a slash, and no picture (no solid
    field) printed."""
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        for page in ("water.html", "all.html", "water-handout.html"):
            driver.get("file://" + os.path.join(atlas_dir, page))
            shown = driver.execute_script("""
                function rgb(colour) { return colour.match(/[\d.]+/g).slice(0, 3).map(Number); }
                // What a square's letters print on: its own or an ancestor's background, or the
                // paper (backgrounds printed or not).
                function ground(element) {
                  for (let e = element; e; e = e.parentElement) {
                    const c = getComputedStyle(e).backgroundColor;
                    const parts = c.match(/[\d.]+/g);
                    if (parts && (parts.length < 4 || Number(parts[3]) > 0)) return rgb(c);
                  }
                  return [255, 255, 255];
                }
                const cells = [];
                document.querySelectorAll('table.letter-table td, table.letter-table td .alt')
                  .forEach(function (e) {
                    cells.push([e.textContent, rgb(getComputedStyle(e).color), ground(e),
                                e.getBoundingClientRect().width > 0]);
                  });
                const images = Array.from(document.images).filter(
                  i => i.getBoundingClientRect().width > 0).length;
                const slashes = Array.from(document.querySelectorAll('table.letter-table .alt'))
                  .map(e => getComputedStyle(e, '::before').content);
                return {cells: cells, images: images, slashes: slashes};""")
            if shown["images"]:
                fail("%s: %d pictures printed" % (page, shown["images"]))
            if not shown["cells"] or not all(c[3] for c in shown["cells"]):
                fail("%s: the letter table is not printed" % page)
            if not all(c == '"/"' for c in shown["slashes"]):
                fail("%s: a square's variants print after %s, not a slash"
                     % (page, sorted(set(shown["slashes"]))))
            for text, colour, ground_colour, _ in shown["cells"]:
                lighter, darker = sorted((relative_luminance(colour),
                                          relative_luminance(ground_colour)), reverse=True)
                ratio = (lighter + 0.05) / (darker + 0.05)
                if ratio < 4.5:
                    fail("%s: the letter %r prints at %.2f:1" % (page, text, ratio))
                    break
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


_COLUMNS = """
// Each names table's columns as laid out: the class of the column's <col> and its share of the
// table's width in per cent.
return Array.from(document.querySelectorAll('.names table:not(.letter-table)')).map(table => {
  const width = table.getBoundingClientRect().width;
  const cols = Array.from(table.querySelectorAll('col')).map(c => c.className);
  const heads = Array.from(table.querySelectorAll('thead tr:last-child th'));
  return heads.map((th, i) => [cols[i], 100 * th.getBoundingClientRect().width / width]);
});
"""


def print_column_widths(atlas_dir):
    """The print style's width of each column of a names table, in per cent, by its <col>'s
    class (the page cannot read a style sheet's rules from file://)."""
    with open(os.path.join(atlas_dir, "atlas.css"), encoding="utf-8") as css:
        text = css.read()
    printed = text[text.index("@media print"):]
    return {m.group(1): float(m.group(2))
            for m in re.finditer(r"\.names col\.([a-z]+) \{ width: ([\d.]+)%; \}", printed)}


def check_print_columns(driver, atlas_dir):
    """In print every names table's columns take the print style's widths, within 2 %."""
    widths = print_column_widths(atlas_dir)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        for page in ("water.html", "all.html"):
            driver.get("file://" + os.path.join(atlas_dir, page))
            tables = driver.execute_script(_COLUMNS)
            if len(widths) != 6 or not tables:
                fail("%s: the print style gives %s for the names tables' columns"
                     % (page, widths))
                continue
            for number, columns in enumerate(tables, 1):
                for name, percent in columns:
                    want = widths.get(name)
                    if want is None or abs(percent - want) > 0.02 * want:
                        fail("%s, table %d: the %s column prints %.1f %% wide, the style "
                             "gives %s %%" % (page, number, name, percent, want))
                        break
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


def check_print_speaks_of_no_links(driver, atlas_dir):
    """Printed, no page speaks of links or of what a pointer or a field on the screen does."""
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        for page in ("index.html", "values.html", "fire.html", "fire-handout.html"):
            driver.get("file://" + os.path.join(atlas_dir, page))
            text = driver.execute_script("return document.body.innerText")
            said = re.findall(r"[^.]*\b(?:links?|linked|point at|search field)\b[^.]*", text, re.I)
            if said:
                fail("%s: printed, it says %r" % (page, said[0].strip()))
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


def console_errors(driver, what):
    for entry in driver.get_log("browser"):
        if entry["level"] == "SEVERE":
            fail("%s: the console says %s" % (what, entry["message"]))


def check_axe(driver, atlas_dir):
    with open(AXE, encoding="utf-8") as source:
        axe = source.read()
    # all.html repeats the tablet pages; what it adds is four tablets' landmarks and ids on one
    # page, and all of axe over its 700 rows would take half a minute.
    runs = [("index.html", "{}"), ("fire.html", "{}"), ("values.html", "{}"),
            ("earth-handout.html", "{}"),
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
    parser.add_argument("--only", help="the checks to run, by the names above, with commas")
    args = parser.parse_args()
    only = set(args.only.split(",")) if args.only else None

    def wanted(check):
        return only is None or check in only
    atlas_dir = os.path.abspath(args.atlas_dir)
    if not os.path.exists(AXE):
        print("no axe-core: run tests/page/install_packages.sh")
        return 1
    driver = open_browser(1400, 1000)
    driver.set_script_timeout(60)
    try:
        with tempfile.TemporaryDirectory() as scratch:
            if wanted("outlines"):
                check_outlines(driver, atlas_dir)
            if wanted("numbers"):
                check_numbers(driver, atlas_dir)
            if wanted("lookup"):
                check_lookup(driver, atlas_dir)
            if wanted("search"):
                check_search(driver, atlas_dir)
            if wanted("noscript"):
                check_without_script(driver, atlas_dir)
            if wanted("print"):
                check_print(driver, atlas_dir, scratch, fail)
                check_printed_tablet(driver, atlas_dir)
                check_print_columns(driver, atlas_dir)
                check_print_speaks_of_no_links(driver, atlas_dir)
            if wanted("axe"):
                check_axe(driver, atlas_dir)
        console_errors(driver, "the last page")
    finally:
        driver.quit()
    if wanted("columns"):
        check_dictionary_columns(atlas_dir)
    if wanted("phone"):
        check_phone(atlas_dir)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("the atlas's outlines, lookup, search, print, phone and accessibility checks pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())

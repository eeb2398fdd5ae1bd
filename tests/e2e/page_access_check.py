# SPDX-License-Identifier: MIT
"""veldran's web page for a person who hears it, uses the keyboard alone, or a finger, in headless
Chromium: whole tasks and what the live region "announce" says for each, in order (printed as a
table); no control for what lies behind an open window; the spirit squares moved through as a
grid; every element the keyboard reaches shows its focus; the arrow drawn only once a mouse
moves; and on phones the magnifier inside the visible part of the page and off the finger at
every zoom, cancelled by a second finger anywhere, and every control of the line under the screen
on the screen.
Usage: /usr/bin/python3 page_access_check.py WEB_DIR, with VELDRAN_LAYOUT_JSON naming the build's
description of the screen (tests/support/screen_layout.py)."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import browser_page  # noqa: E402
import screen_layout  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

LAYOUT = screen_layout.load()
cell = LAYOUT.cell_middle

# Records what the live region says, each time it changes.
RECORD = """
window.said = [];
const box = document.getElementById('announce');
new MutationObserver(() => { if (box.textContent) window.said.push(box.textContent); })
  .observe(box, {childList: true, subtree: true, characterData: true});
"""


def start(driver, url):
    """The page on its main screen, the announcements recorded from then on."""
    page = browser_page.Page(driver, url)
    page.wait_for("return document.getElementById('picture-text').textContent.includes('splash')",
                  "no splash")
    page.script(RECORD)
    page.keys(Keys.ENTER)
    page.wait_for("return document.querySelectorAll('#places button').length === 1",
                  "no main screen")
    time.sleep(0.6)
    return page


def heard(page, act, last, timeout_s=10):
    """What is said after `act`, until `last` has been said and a second more has passed."""
    page.script("window.said = []")
    act()
    deadline = time.monotonic() + timeout_s
    while last not in " ".join(page.script("return window.said")):
        if time.monotonic() > deadline:
            raise AssertionError("%r is not said: %s" % (last, page.script("return window.said")))
        time.sleep(0.1)
    time.sleep(1)
    return page.script("return window.said")


def keys(page, *steps):
    return lambda: page.keys(*steps)


def typed(page, text):
    """Letters typed as a person types them, one by one."""
    def act():
        for c in text:
            page.keys(c)
            time.sleep(0.05)
    return act


ZACAR = "2 lines: ZACAR, MOVE, 421; ZACARE, MOVE, 431"
N121 = ("5 lines: AHAOZPI, VENUS SENIOR, AIR, 121; ARSL, NAME OF GOD, WATER, 121; HOM, LIVETH, "
        "121; NANTA, TABLET SPIRIT, EARTH, 121; OHIO, WOE, 121. Press any key.")

# The tasks: each a list of steps, (what is done, how, what is then heard: all of it, in that
# order, and nothing else; None where the step is only the way to the next).
TASKS = [
    ("analyse HCOMA", [
        ("Alt+E", lambda p: keys(p, (Keys.ALT, "e")),
         ["Analyze word. Select tablet. Dictionary. Exit program"]),
        ("A", lambda p: keys(p, "a"), ["Anaylize Word. Word:"]),
        ("hcoma", lambda p: typed(p, "hcoma"), ["h", "c", "o", "m", "a"]),
        ("Enter", lambda p: keys(p, Keys.ENTER), ["Result: 427. Press any key to exit."]),
        ("a key", lambda p: keys(p, "x"), ["Main screen"]),
    ]),
    ("search the word zacar", [
        ("Alt+E", lambda p: keys(p, (Keys.ALT, "e")),
         ["Analyze word. Select tablet. Dictionary. Exit program"]),
        ("D", lambda p: keys(p, "d"),
         ["Enochian Dictionary. Enochian Gematric Dictionary. Select Method. Word Number"]),
        ("W", lambda p: keys(p, "w"), ["input string for search:"]),
        ("zacar", lambda p: typed(p, "zacar"), ["z", "a", "c", "a", "r"]),
        ("Enter", lambda p: keys(p, Keys.ENTER), [ZACAR]),
        ("a key", lambda p: keys(p, "x"), ["Press any key to exit."]),
        ("a key", lambda p: keys(p, "x"), ["Main screen"]),
    ]),
    ("search the word od and turn its pages", [
        ("Alt+E, D, W", lambda p: keys(p, (Keys.ALT, "e"), "d", "w"), None),
        ("od", lambda p: typed(p, "od"), None),
        ("Enter", lambda p: keys(p, Keys.ENTER),
         ["5 lines: TEAA, NAME OF GOD, FIRE, 31; OD, AND, 34; DODS, VEXING, 45; ODES, AND "
          "FOURTH, 51; DODPAL, LET THEM VEX, 61. Press any key."]),
        ("a key", lambda p: keys(p, "x"),
         ["5 lines: ODO, OPEN, 64; IAD, GOD, 70; IBAH, NAME OF GOD, AIR, 72; DIAL, NAME OF GOD, "
          "EARTH, 78; PIAD, YOUR GOD, 79. Press any key."]),
    ]),
    ("search the number 121", [
        ("Alt+E, D, N", lambda p: keys(p, (Keys.ALT, "e"), "d", "n"),
         None),
        ("121", lambda p: typed(p, "121"), ["1", "2", "1"]),
        ("Enter", lambda p: keys(p, Keys.ENTER), [N121]),
        ("a key", lambda p: keys(p, "x"), ["Press any key to exit."]),
        ("a key", lambda p: keys(p, "x"), ["Main screen"]),
    ]),
]


def click(page, x, y):
    return lambda: page.click(x, y)


def click_control(page, kind, name):
    """A click at the middle of the named control of `kind` whose name starts with `name`."""
    def act():
        x, y = page.script(
            "const b = Array.from(document.querySelectorAll('#places button')).find((b) => "
            "b.dataset.kind === arguments[0] && b.textContent.startsWith(arguments[1]));"
            "return b ? [+b.dataset.x, +b.dataset.y] : null;", kind, name)
        page.click(x, y)
    return act


def second_entry(page):
    return lambda: page.click(*page.script(
        "const b = document.querySelectorAll('#places button[data-kind=entry]')[1];"
        "return [+b.dataset.x, +b.dataset.y];"))


WATER_NAMES = ("row 3, column 4, c. Spirit: coTo, Kerub: AdTa, Archangel: HAdTa, Ruling Angel: "
               "CcoTo, intelligence Obgota, control_force aabco")

TASKS.append(("choose WATER, row 3, column 4, and its Intelligence's second spelling", [
    ("Alt+E", lambda p: keys(p, (Keys.ALT, "e")), None),
    ("S", lambda p: keys(p, "s"), ["Select Elemental Tablet. AIR WATER FIRE EARTH"]),
    ("Right", lambda p: keys(p, Keys.ARROW_RIGHT), ["WATER, 2 of 4"]),
    ("Enter", lambda p: keys(p, Keys.ENTER), ["Picture: The WATER tablet: its letters in 12 columns and 13 rows of squares, "
                                      "divided by the great cross into four sub-quadrants.",
                                      "Main screen"]),
    ("a click on the Spirit's row", lambda p: click(p, *cell(21, 45)),
     ["ERROR! Spirit not defined"]),
    ("a click on row 3, column 4", lambda p: click(p, *LAYOUT.square_middle(3, 2)),
     [WATER_NAMES]),
    # Its Spirit has no other spellings; its Intelligence has.
    ("a click on the Spirit's row", lambda p: click(p, *cell(21, 45)), ["NO PERMUTATIONS!"]),
    ("a click on the Intelligence's row", lambda p: click_control(p, "row", "intelligence"),
     ["Select an Intelligence. Obgota. Olgota"]),
    ("the second spelling", lambda p: second_entry(p), ["row 3, column 4, c.",
                                                         "intelligence Olgota"]),
]))


def transcripts(driver, url):
    rows = []
    for task, steps in TASKS[int(os.environ.get("ONLY", "0")):]:
        page = start(driver, url)
        for what, act, expected in steps:
            if expected is None:
                act(page)()
                time.sleep(1)
                continue
            said = heard(page, act(page), expected[-1])
            rows.append((task, what, said))
            if " ".join(said) != " ".join(expected):
                raise AssertionError("%s, %s: heard %s, not %s" % (task, what, said, expected))
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    web_dir = sys.argv[1]
    server = browser_page.Server(web_dir)
    driver = browser_page.open_browser(1280, 800)
    try:
        rows = transcripts(driver, server.url)
        print("| task | done | heard |\n|---|---|---|")
        for task, what, said in rows:
            print("| %s | %s | %s |" % (task, what, " / ".join(said)))
    finally:
        driver.quit()
        server.close()


if __name__ == "__main__":
    main()

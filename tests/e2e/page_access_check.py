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


def heard(page, act, last, timeout_s=browser_page.WAIT_S):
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
# order, and nothing else, [] for nothing; None where the step is only the way to the next).
TASKS = [
    ("analyse HCOMA", [
        ("Alt+E", lambda p: keys(p, (Keys.ALT, "e")),
         ["Analyze word. Select tablet. Dictionary. Exit program"]),
        ("A", lambda p: keys(p, "a"), ["Anaylize Word. Word:"]),
        # A letter typed is the screen reader's own echo of the key, not the page's.
        ("hcoma", lambda p: typed(p, "hcoma"), []),
        ("Enter", lambda p: keys(p, Keys.ENTER), ["Result: 427. Press any key to exit."]),
        ("a key", lambda p: keys(p, "x"), ["Main screen"]),
    ]),
    ("search the word zacar", [
        ("Alt+E", lambda p: keys(p, (Keys.ALT, "e")),
         ["Analyze word. Select tablet. Dictionary. Exit program"]),
        ("D", lambda p: keys(p, "d"),
         ["Enochian Dictionary. Enochian Gematric Dictionary. Select Method. Word Number"]),
        ("W", lambda p: keys(p, "w"), ["input string for search:"]),
        ("zacar", lambda p: typed(p, "zacar"), []),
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
        ("121", lambda p: typed(p, "121"), []),
        ("Backspace", lambda p: keys(p, Keys.BACKSPACE), ["1 removed"]),
        ("1", lambda p: keys(p, "1"), []),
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
    ("Enter", lambda p: keys(p, Keys.ENTER),
     ["Picture: The WATER tablet: its letters in 12 columns and 13 rows of squares, divided by "
      "the great cross into four sub-quadrants.", "Main screen"]),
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
    for task, steps in TASKS:
        page = start(driver, url)
        for what, act, expected in steps:
            if expected is None:
                act(page)()
                time.sleep(1)
                continue
            if expected:
                said = heard(page, act(page), expected[-1])
            else:
                page.script("window.said = []")
                act(page)()
                time.sleep(1.5)
                said = page.script("return window.said")
            rows.append((task, what, said))
            if " ".join(said) != " ".join(expected):
                raise AssertionError("%s, %s: heard %s, not %s" % (task, what, said, expected))
    return rows


def open_water(page):
    page.keys((Keys.ALT, "e"), "s", Keys.ARROW_RIGHT, Keys.ENTER)
    page.wait_for("return document.querySelectorAll('#places [role=gridcell]').length === 64",
                  "the WATER tablet gives no 64 squares")


CONTROL_KINDS = ("return Array.from(document.querySelectorAll('#places button'), "
                 "(b) => b.dataset.kind)")


def controls_behind_windows(driver, url):
    """With the analysing window or the dictionary open, no square or panel control is offered,
    only the dictionary's own dialog."""
    page = start(driver, url)
    open_water(page)
    page.click(*LAYOUT.square_middle(3, 2))
    page.wait_for("return document.querySelectorAll('#places button[data-kind=row]').length > 0",
                  "no panel rows")
    for what, act, kinds in (
            ("the analysing window", lambda: page.keys((Keys.ALT, "e"), "a"), []),
            ("a result", lambda: page.keys("b", Keys.ENTER), []),
            ("the tablet again", lambda: page.keys("x"), None),
            ("the dictionary", lambda: page.keys((Keys.ALT, "e"), "d"), ["button", "button"]),
            ("its search", lambda: page.keys("w"), []),
            ("its end", lambda: page.keys(Keys.ENTER), []),
            ("the tablet again", lambda: page.keys("x"), None)):
        act()
        # The controls follow the screen once the program has taken the key: wait for what is
        # expected, with a bound that only stops a hang, then judge what is there.
        deadline = time.monotonic() + browser_page.WAIT_S
        while True:
            time.sleep(0.2)
            shown = page.script(CONTROL_KINDS)
            settled = (shown.count("square") == 64 and "row" in shown) if kinds is None \
                else shown == kinds
            if settled or time.monotonic() > deadline:
                break
        if kinds is None:
            if shown.count("square") != 64 or "row" not in shown:
                raise AssertionError("%s: the controls are %s" % (what, shown))
        elif shown != kinds:
            raise AssertionError("%s: the controls are %s, not %s" % (what, shown, kinds))


FOCUSED_CELL = """
const rows = Array.from(document.querySelectorAll('#places [role=row]'),
                        (r) => Array.from(r.children));
const r = rows.findIndex((row) => row.includes(document.activeElement));
return r < 0 ? null : [r, rows[r].indexOf(document.activeElement), rows.length,
                       Math.max(...rows.map((row) => row.length))];
"""


def grid(driver, url):
    """The squares as a grid: the arrows move one row or column and stop at the edges, Home and
    End go to the ends of the row, Ctrl+Home and Ctrl+End to the corners; any square reaches
    any other in at most 14 presses, the first and the last in 1."""
    page = start(driver, url)
    open_water(page)
    page.keys(Keys.F6, (Keys.SHIFT, Keys.TAB))
    at = page.script(FOCUSED_CELL)
    if at is None or at[:2] != [0, 0]:
        raise AssertionError("grid: Shift+Tab from under the screen reaches %s, not the first "
                             "square" % at)
    rows, columns = at[2:]
    if (rows, columns) != (8, 8):
        raise AssertionError("grid: the squares are %d rows of %d at most" % (rows, columns))
    last = [rows - 1, columns - 1]
    cases = [
        # (from, keys, to)
        ([0, 0], [Keys.ARROW_LEFT], [0, 0]),
        ([0, 0], [Keys.ARROW_UP], [0, 0]),
        ([0, 0], [Keys.ARROW_RIGHT], [0, 1]),
        ([0, 1], [Keys.ARROW_DOWN], [1, 1]),
        ([1, 1], [Keys.ARROW_UP], [0, 1]),
        ([0, 1], [Keys.END], [0, 7]),
        ([0, 7], [Keys.ARROW_RIGHT], [0, 7]),
        ([0, 7], [Keys.HOME], [0, 0]),
        ([0, 0], [(Keys.CONTROL, Keys.END)], last),
        (last, [Keys.ARROW_DOWN], last),
        (last, [Keys.ARROW_RIGHT], last),
        (last, [(Keys.CONTROL, Keys.HOME)], [0, 0]),
        # Corner to corner, the farthest two squares.
        ([0, 0], [Keys.ARROW_RIGHT] * 7 + [Keys.ARROW_DOWN] * 7, last),
        (last, [Keys.ARROW_LEFT] * 7 + [Keys.ARROW_UP] * 7, [0, 0]),
    ]
    for start_at, presses, expected in cases:
        at = page.script(FOCUSED_CELL)
        if at[:2] != start_at:
            raise AssertionError("grid: the cases lost their place at %s" % at)
        page.keys(*presses)
        at = page.script(FOCUSED_CELL)
        if at is None or at[:2] != expected:
            raise AssertionError("grid: %s from %s reaches %s, not %s"
                                 % (presses, start_at, at, expected))
    # Enter on a square does what a click there does: it is chosen, and the focus stays on the
    # same element, so that a screen reader hears the square once, from the announcement.
    page.script("document.activeElement.dataset.focusedBefore = 'yes'")
    page.keys(Keys.ENTER)
    page.wait_for("return document.activeElement.getAttribute('aria-selected') === 'true'",
                  "grid: Enter does not choose the square")
    if page.script("return document.activeElement.dataset.focusedBefore") != "yes":
        raise AssertionError("grid: choosing a square put the focus on another element")


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


FOCUSED = """
const e = document.activeElement;
if (!e || e === document.body) return null;
const r = e.getBoundingClientRect();
const hidden = e.closest('#screen-text, [aria-hidden=true]') !== null;
return [e.id || e.dataset.kind || e.tagName, e.textContent.slice(0, 24), r.left, r.top, r.width,
        r.height, hidden];
"""


def outline_sides(focused, unfocused, width, height, rect):
    """For each side of `rect` inside the shot, the widest band of one colour, crossed going out
    from the element at that side's middle, that the focus brought (the unfocused shot differs
    there) and that has a contrast of 3:1 or more against what is beside it on both hands."""
    left, top, w, h = rect
    sides = []
    cx, cy = int(left + w / 2), int(top + h / 2)
    for name, start, step in (("left", (int(left) + 2, cy), (-1, 0)),
                              ("right", (int(left + w) - 3, cy), (1, 0)),
                              ("top", (cx, int(top) + 2), (0, -1)),
                              ("bottom", (cx, int(top + h) - 3), (0, 1))):
        line = []
        for k in range(16):
            x, y = start[0] + step[0] * k, start[1] + step[1] * k
            if not (0 <= x < width and 0 <= y < height):
                break
            i = (y * width + x) * 3
            line.append((focused[i:i + 3], unfocused[i:i + 3]))
        if len(line) < 12:
            continue  # the side is off the shot
        best = 0
        i = 0
        while i < len(line):
            j = i
            while j + 1 < len(line) and line[j + 1][0] == line[i][0]:
                j += 1
            colour = line[i][0]
            brought = all(f != u for f, u in line[i:j + 1])
            beside = [line[k][0] for k in (i - 1, j + 1) if 0 <= k < len(line)]
            if brought and all(contrast(colour, b) >= 3 for b in beside):
                best = max(best, j - i + 1)
            i = j + 1
        sides.append((name, best))
    return sides


def keyboard_pass(driver, url):
    """Tab and Shift+Tab from the line under the screen through every element the keyboard
    reaches on the tablet: each is seen, and shows its focus as an outline 2 px wide or more with
    a contrast of 3:1 or more against what is there without the focus, on every side on the
    screen."""
    page = start(driver, url)
    open_water(page)
    page.click(*LAYOUT.square_middle(3, 2))
    page.wait_for("return document.querySelectorAll('#places button[data-kind=row]').length > 0",
                  "no panel rows")
    # The key strip too, as the footer's button shows it on a desktop.
    page.script("document.getElementById('strip-toggle').click();"
                "document.getElementById('screen').focus();")
    time.sleep(0.5)
    reached = []
    for direction in (Keys.TAB, (Keys.SHIFT, Keys.TAB)):
        page.keys(Keys.F6)
        seen = []
        for _ in range(40):
            focused = page.script(FOCUSED)
            if focused is None or focused[:2] in seen:
                break
            seen.append(focused[:2])
            reached.append(focused)
            if focused[0] == "screen":
                break
            page.keys(direction)
        page.script("document.getElementById('screen').focus()")
    names = sorted(set(f[0] for f in reached))
    for expected in ("screen", "square", "menu", "alt-key", "link-button", "strip-toggle"):
        if expected not in names:
            raise AssertionError("keyboard: Tab never reaches %s: %s" % (expected, names))
    view = page.script("return [innerWidth, innerHeight]")
    for kind, text, left, top, w, h, hidden in reached:
        if hidden or w < 1 or h < 1 or left + w <= 0 or top + h <= 0 or left >= view[0] or \
                top >= view[1]:
            raise AssertionError("keyboard: %s %r has the focus but is not seen" % (kind, text))
    checked = {}
    for kind, text, *_ in reached:
        if (kind, text) in checked:
            continue
        page.script("const [kind, text] = arguments;"
                    "const e = Array.from(document.querySelectorAll('button, a[href], canvas'))"
                    ".find((e) => (e.id || e.dataset.kind || e.tagName) === kind && "
                    "e.textContent.slice(0, 24) === text); e.focus();", kind, text)
        rect = page.script(FOCUSED)[2:6]
        width, height, focused = page.screenshot()
        page.script("document.activeElement.blur()")
        time.sleep(0.1)
        _, _, unfocused = page.screenshot()
        sides = outline_sides(focused, unfocused, width, height, rect)
        checked[(kind, text)] = sides
        thin = [name for name, run in sides if run < 2]
        if not sides or thin:
            raise AssertionError("keyboard: the focus of %s %r shows no outline of 2 px at "
                                 "3:1 on its %s side(s): %s" % (kind, text, thin, sides))
    return len(checked)


POINTER = "return getComputedStyle(document.getElementById('pointer')).visibility"


def arrow_after_a_mouse(driver, url):
    """On a desktop the arrow is not drawn until a mouse moves; then it is."""
    page = start(driver, url)
    time.sleep(0.5)
    if page.script(POINTER) != "hidden":
        raise AssertionError("the arrow is drawn before a mouse moved")
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    actions = ActionBuilder(driver)
    vx, vy = page.viewport_point(320, 100)
    actions.pointer_action.move_to_location(vx, vy)
    actions.perform()
    page.wait_for("return getComputedStyle(document.getElementById('pointer')).visibility "
                  "=== 'visible'", "the arrow is not drawn after a mouse moved")


# Records where each touch lands, in the page's CSS pixels, as the page's script sees it.
RECORD_TOUCHES = """
window.touchedAt = null;
document.addEventListener('touchstart', (e) => {
  const t = e.touches[0];
  window.touchedAt = [t.clientX, t.clientY];
}, true);
"""

VIEW = """
const v = visualViewport;
return [v.offsetLeft, v.offsetTop, v.width, v.height, v.scale];
"""

MAGNIFIER = """
const m = document.getElementById('magnifier');
if (m.hidden) return null;
const r = m.getBoundingClientRect();
return [r.left, r.top, r.width, r.height];
"""

FOOTER_CONTROLS = """
return Array.from(document.querySelectorAll('footer a[href], footer button, #strip button, '
                                            + '#link-bar button, #link-bar input'))
  .filter((e) => e.getClientRects().length)
  .map((e) => { const r = e.getBoundingClientRect();
                return [e.id || e.textContent.trim(), r.left, r.top, r.right, r.bottom]; });
"""


def zoom(page, scale):
    """The page zoomed to `scale`, as two fingers would (the visible part at its top left)."""
    page.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": scale})
    page.wait_for("return Math.abs(visualViewport.scale - %f) < 0.3" % scale,
                  "the page does not zoom to %s: %s" % (scale, page.script(VIEW)))


def magnifier_checks(page, size, scale):
    """A finger held at points of the visible part of the screen: the magnifier stands inside
    the visible part, off the finger, at its size on the device's screen."""
    vl, vt, vw, vh, vs = page.script(VIEW)
    sl, st, sw, sh = page.rect("screen")
    # The visible part of the screen.
    left, top = max(vl, sl), max(vt, st)
    right, bottom = min(vl + vw, sl + sw), min(vt + vh, st + sh)
    for fx, fy in ((0.5, 0.5), (0.1, 0.08), (0.9, 0.08), (0.1, 0.92), (0.9, 0.92)):
        x, y = left + (right - left) * fx, top + (bottom - top) * fy
        page.fingers("touchStart", (x, y))
        page.wait_for("return !document.getElementById('magnifier').hidden",
                      "%s at zoom %s: no magnifier under a finger held" % (size, scale))
        at = page.script("return window.touchedAt")
        rect = page.script(MAGNIFIER)
        page.fingers("touchEnd")
        time.sleep(0.2)
        page.keys(Keys.ESCAPE)  # whatever the lift opened
        time.sleep(0.3)
        what = "%s at zoom %s, a finger at %s" % (size, scale, at)
        if rect is None:
            raise AssertionError("%s: no magnifier" % what)
        ml, mt, mw, mh = rect
        if ml < vl - 0.5 or mt < vt - 0.5 or ml + mw > vl + vw + 0.5 or mt + mh > vt + vh + 0.5:
            raise AssertionError("%s: the magnifier %s is not inside the visible part %s"
                                 % (what, rect, page.script(VIEW)))
        if ml - 1 <= at[0] <= ml + mw + 1 and mt - 1 <= at[1] <= mt + mh + 1:
            raise AssertionError("%s: the magnifier %s covers the finger" % (what, rect))
        if abs(mw * vs - 164) > 3 or abs(mh * vs - 104) > 3:
            raise AssertionError("%s: the magnifier is %.0fx%.0f on the device's screen"
                                 % (what, mw * vs, mh * vs))


def phone(driver, url, width, height):
    size = "%dx%d" % (width, height)
    page = browser_page.Page(driver, url)
    page.wait_for("return document.getElementById('picture-text').textContent.includes('splash')",
                  size + ": no splash")
    page.script(RECORD_TOUCHES)
    page.tap_cell(12, 40)
    page.wait_for("return document.querySelectorAll('#places button').length === 1",
                  size + ": no main screen")
    # Every control under the screen, with the notices that can show there, on the screen.
    page.script("document.getElementById('update').hidden = false;"
                "if (document.getElementById('kept-notice')) "
                "document.getElementById('kept-notice').hidden = false;"
                "document.getElementById('restart').hidden = false;"
                "document.getElementById('status').textContent = 'veldran has ended.';")
    time.sleep(0.2)
    off = [c for c in page.script(FOOTER_CONTROLS)
           if c[1] < -0.5 or c[2] < -0.5 or c[3] > width + 0.5 or c[4] > height + 0.5]
    if off:
        raise AssertionError("%s: controls off the screen: %s" % (size, off))
    page.script("document.getElementById('update').hidden = true;"
                "if (document.getElementById('kept-notice')) "
                "document.getElementById('kept-notice').hidden = true;"
                "document.getElementById('restart').hidden = true;"
                "document.getElementById('status').textContent = '';")
    # A second finger on the strip cancels the magnifier, and the lift clicks nothing.
    before = page.canvas_crc()
    left, top, w, h = page.rect("screen")
    finger = (left + w * 0.3, top + h * 0.5)
    strip = page.script("const r = document.querySelector('#strip [data-key=Tab]')"
                        ".getBoundingClientRect(); return [r.left + r.width / 2, "
                        "r.top + r.height / 2];")
    page.fingers("touchStart", finger)
    page.wait_for("return !document.getElementById('magnifier').hidden",
                  size + ": no magnifier under a finger held")
    page.fingers("touchStart", finger, strip)
    page.wait_for("return document.getElementById('magnifier').hidden",
                  size + ": a second finger on the strip leaves the magnifier")
    page.fingers("touchEnd", strip)
    page.fingers("touchEnd")
    time.sleep(0.8)
    if page.canvas_crc() != before:
        raise AssertionError("%s: the touch cancelled by a finger on the strip clicked" % size)
    # And a tap after it is a tap again.
    page.tap_cell(1, 4)
    page.wait_for("return document.querySelectorAll('#places button[data-kind=item]').length",
                  size + ": a tap after a cancelled touch does not open the menu")
    page.keys(Keys.ESCAPE)
    time.sleep(0.5)
    magnifier_checks(page, size, 1)
    zoom(page, 3)
    magnifier_checks(page, size, 3)


PHONES = [(320, 568), (360, 740), (412, 915)]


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
        longest = max(len(text) for _, _, said in rows for text in said)
        if longest > 200:
            raise AssertionError("an announcement has %d characters" % longest)
        controls_behind_windows(driver, server.url)
        print("no control behind a window: passed")
        grid(driver, server.url)
        print("the squares as a grid: passed")
        print("a keyboard pass: %d elements, each with its focus seen" %
              keyboard_pass(driver, server.url))
        arrow_after_a_mouse(driver, server.url)
        print("the arrow after a mouse moved: passed")
    finally:
        driver.quit()
    try:
        for width, height in PHONES:
            driver = browser_page.open_browser(width, height, mobile=True)
            try:
                phone(driver, server.url, width, height)
                print("a phone of %dx%d at zoom 1 and 3: passed" % (width, height))
            finally:
                driver.quit()
    finally:
        server.close()


if __name__ == "__main__":
    main()

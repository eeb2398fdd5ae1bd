# SPDX-License-Identifier: MIT
"""veldran's web page in a real browser: served on a loopback port and driven in headless
Chromium with real key and mouse events. At each step the canvas must equal, pixel for pixel,
the headless driver's frame of the same script; Alt+E, E then ends the program, the page says so
and its button starts it again. The page's own keys copy the screen's text to the clipboard,
paste the clipboard as typed keys and download a 4:3 screenshot, through the asynchronous
clipboard and through the browser's own copy and paste where a page has none; a key pressed
while the program waits for a click only does not stop the page.
On a phone, a landscape phone and a tablet (mobile emulation with touch events) the journey is
made with taps, the key strip and the keyboard field's input events; the page never scrolls, the
screen and the strip stay inside the viewport, and the screen-reader region holds the text the
copy gives. The page then opens again with the network gone, and the browser finds it
installable, while a copy without its manifest link is not.
Usage: /usr/bin/python3 browser_check.py WEB_DIR RUN_DIR VELDRAN_HEADLESS [TIMES], with
VELDRAN_LAYOUT_JSON naming the build's description of the screen (tests/support/screen_layout.py)."""

import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import browser_page  # noqa: E402
import screen_layout  # noqa: E402
from selenium.common.exceptions import JavascriptException, TimeoutException  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

LAYOUT = screen_layout.load()
cell = LAYOUT.cell_middle
WATER_BUTTON = cell(14, 34)
SPIRIT_SQUARE = LAYOUT.square_middle(3, 4)  # a spirit square of the AIR sub-quadrant
# The FIRE tablet's square whose Spirit has spellings.
SPELLED_SQUARE = LAYOUT.square_middle(1, 3)

# The journey: what the headless script does at each step, what the browser does, and the frame
# name both must then show.
STEPS = [
    (None, None, "splash"),
    ("key Enter", lambda page: page.keys(Keys.ENTER), "main"),
    # Keys the browser would otherwise keep for itself.
    ("key Tab\nkey F1\nkey Backspace", lambda page: page.keys(Keys.TAB, Keys.F1, Keys.BACKSPACE),
     "main_keys"),
    ("key alt+e\nkey s", lambda page: page.keys((Keys.ALT, "e"), "s"), "choice"),
    ("click %d %d" % WATER_BUTTON, lambda page: page.click(*WATER_BUTTON), "tablet"),
    ("click %d %d" % SPIRIT_SQUARE, lambda page: page.click(*SPIRIT_SQUARE), "square"),
]


def type_in_field(page, text):
    """Text from a device's keyboard: input events only, as a phone's keyboard sends them."""
    page.driver.execute_cdp_cmd("Input.insertText", {"text": text})


# A phone keyboard's Backspace: the field loses a character and says so with an input event.
DELETE_IN_FIELD = """
const field = document.getElementById('keyboard-field');
field.value = field.value.slice(0, -1);
field.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward', bubbles: true}));
"""

# The journey on a touch screen: the headless script of each step, what the finger does, and the
# frame both must then show.
TOUCH_STEPS = [
    (None, None, "splash"),
    # The splash waits for a key; a tap on the screen gives it Enter.
    ("key Enter", lambda page: page.tap_cell(12, 40), "main"),
    ("cell 1 4", lambda page: page.tap_cell(1, 4), "menu"),
    ("key Esc", lambda page: page.tap_element("[data-key=Escape]"), "menu closed"),
    ("key alt+e", lambda page: (page.tap_element("#alt-key"), page.tap_element("#keyboard-key"),
                                type_in_field(page, "e")), "menu by alt"),
    # A long press is a tap like any other.
    ("cell 4 4", lambda page: page.tap_cell(4, 4, hold_s=1.5), "choice"),
    ("cell 14 43", lambda page: page.tap_cell(14, 43), "fire"),
    ("cell 9 9", lambda page: page.tap_cell(9, 9), "square"),
    ("cell 21 45", lambda page: page.tap_cell(21, 45), "spellings"),
    ("cell 10 12", lambda page: page.tap_cell(10, 12), "spelling chosen"),
    ("key alt+e\nkey a", lambda page: (page.tap_element("#alt-key"), type_in_field(page, "e"),
                                       type_in_field(page, "a")), "analyze"),
    ("type bitomz\nkey Backspace\nkey Enter",
     lambda page: (type_in_field(page, "bitomz"), page.script(DELETE_IN_FIELD),
                   page.tap_element("[data-key=Enter]")), "bitom"),
]

# Phone, phone in landscape, tablet.
TOUCH_SCREENS = [(390, 844), (844, 390), (820, 1180)]


def square_edge_points():
    """Frame pixels 3 pixels inside each edge of every spirit square: edge by edge, so that each
    tap selects a square other than the one before."""
    squares = LAYOUT.spirit_squares
    return [LAYOUT.square_edges(c, r, 3)[edge] for edge in range(4) for c, r in squares]


# The WATER tablet opened by taps, then a tap at each edge point, then the magnifier: a slide from
# one square to another and a lift there, two cancelled slides, and a lift on the menu's title.
MAGNIFIER_FROM = LAYOUT.square_middle(0, 3)
MAGNIFIER_TO = LAYOUT.square_middle(3, 4)
SQUARE_TAPS_SCRIPT = ["key Enter", "cell 1 4", "cell 4 4", "click %d %d" % WATER_BUTTON,
                      "shot tablet"]
for _i, (_x, _y) in enumerate(square_edge_points()):
    SQUARE_TAPS_SCRIPT += ["click %d %d" % (_x, _y), "shot tap%d" % _i]
SQUARE_TAPS_SCRIPT += ["click %d %d" % MAGNIFIER_TO, "shot lifted", "cell 1 4", "shot menu"]


# More than the keyboard buffer's 16 keys and the dictionary field's 29 characters.
LONG_PASTE = "Zacar od Zamran, 1659: ol sonf vorsg! ab"

# The same journeys typed by hand, for the page's own keys.
OWN_KEYS_SCRIPT = ["key Enter", "shot main", "screen main",
                   "key alt+e", "key a", "type bitom", "key Enter", "shot bitom", "key x",
                   "key alt+e", "key d", "key w", "type " + LONG_PASTE, "shot long"]
# The FIRE tablet's Spirit has spellings; their list waits for a click and reads no key.
SPELLINGS_SCRIPT = ["key Enter", "key alt+e", "key s", "cell 14 43", "click %d %d" % SPELLED_SQUARE,
                    "cell 21 45", "shot list", "cell 10 12", "key x", "shot chosen"]


def run_headless(run_dir, headless, work, lines, crc_only=False):
    """The frames of the script's shots by name, as RGB bytes, or with `crc_only` as their
    CRC-32 (many shots: ImageMagick reads them)."""
    script = os.path.join(work, "journey.script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    status = subprocess.run([headless, script, work], cwd=run_dir, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if status.returncode != 124:
        raise AssertionError("the headless driver ended with %d: %s"
                             % (status.returncode, status.stderr))
    shots = [line[5:] for line in lines if line.startswith("shot ")]
    if crc_only:
        return {name: zlib.crc32(subprocess.run(
            ["/usr/bin/convert", os.path.join(work, name + ".png"), "rgb:-"],
            check=True, stdout=subprocess.PIPE).stdout) for name in shots}
    return {name: browser_page.read_png_rgb(os.path.join(work, name + ".png")) for name in shots}


def headless_frames(run_dir, headless, work):
    lines = []
    for script_step, _, name in STEPS:
        if script_step:
            lines.append(script_step)
        lines.append("shot " + name)
    frames = run_headless(run_dir, headless, work, lines)
    frames.update(run_headless(run_dir, headless, work, OWN_KEYS_SCRIPT))
    frames.update(run_headless(run_dir, headless, work, SPELLINGS_SCRIPT))
    frames["taps"] = run_headless(run_dir, headless, work, SQUARE_TAPS_SCRIPT, crc_only=True)
    lines = []
    for script_step, _, name in TOUCH_STEPS:
        if script_step:
            lines.append(script_step)
        lines.append("shot touch_" + name.replace(" ", "_"))
    touch = run_headless(run_dir, headless, work, lines)
    frames.update({"touch " + name: touch["touch_" + name.replace(" ", "_")]
                   for _, _, name in TOUCH_STEPS})
    # The screenshot the page saves: the main frame at 4:3, scaled as the guide's pictures are.
    shot = os.path.join(work, "main.png")
    subprocess.run(["/usr/bin/convert", shot, "-filter", "point", "-resize", "640x480!",
                    "PNG24:" + os.path.join(work, "main-4x3.png")], check=True)
    frames["main 4:3"] = browser_page.read_png_rgb(os.path.join(work, "main-4x3.png"))
    # The text a copy of the main screen gives: its rows, picture cells blank, trailing blanks
    # removed.
    with open(os.path.join(work, "main.txt"), encoding="utf-8") as f:
        rows = f.read().split("\n")[:25]
    frames["main text"] = "\n".join(row.replace("\u2573", " ").rstrip(" ") for row in rows)
    return frames


# Records each key-down as it leaves the page, and whether the program took it from the browser.
RECORD_KEYS = """
window.keysSeen = [];
document.addEventListener('keydown', (e) => window.keysSeen.push([e.key, e.defaultPrevented]));
"""


def journey(driver, url, frames):
    page = browser_page.Page(driver, url)
    page.script(RECORD_KEYS)
    page.wait_for_frame(frames["splash"], "splash")
    if page.script("return document.activeElement.id") != "screen":
        raise AssertionError("the canvas does not have the keyboard focus")
    if page.script("return document.getElementById('status').textContent") != "":
        raise AssertionError("#status is not empty while veldran runs")
    for _, act, name in STEPS[1:]:
        act(page)
        page.wait_for_frame(frames[name], name)
        if page.script("return document.activeElement.id") != "screen":
            raise AssertionError("%s: the canvas lost the keyboard focus" % name)
    page.keys((Keys.ALT, "e"), "e")
    page.wait_for("return document.getElementById('status').textContent === 'veldran has ended.'",
                  "after Alt+E, E #status does not say that veldran has ended")
    page.wait_for("return !document.getElementById('restart').hidden && "
                  "document.activeElement.id === 'restart'",
                  "after the end no button to start veldran again has the focus")
    if page.script("return document.querySelectorAll('#places button').length") != 0:
        raise AssertionError("after the end the page still offers controls of the screen")
    keys = [(key, taken) for key, taken in page.script("return window.keysSeen") if key != "Alt"]
    if keys != [(key, True) for key in ("Enter", "Tab", "F1", "Backspace", "e", "s", "e", "e")]:
        raise AssertionError("the program did not take every key from the browser: %s" % keys)
    errors = page.console_errors()
    if errors:
        raise AssertionError("console errors: %s" % errors)
    page.keys(Keys.ENTER)
    page.wait_for_frame(frames["splash"], "the splash after the button that starts veldran again")
    if page.script("return getComputedStyle(document.getElementById('strip')).display") != "none":
        raise AssertionError("the key strip shows on a desktop without being asked for")


# Takes the asynchronous clipboard from the page, as an insecure page (plain HTTP from another
# host) has none, keeping it for the check itself.
NO_ASYNC_CLIPBOARD = """
window.checkClipboard = navigator.clipboard;
Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => undefined});
"""


def clipboard_text(page):
    return page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "(window.checkClipboard || navigator.clipboard).readText().then(done, (e) => done('! ' + e));")


def put_on_clipboard(page, text):
    result = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "(window.checkClipboard || navigator.clipboard).writeText(arguments[0])"
        ".then(() => done('ok'), (e) => done('! ' + e));", text)
    if result != "ok":
        raise AssertionError("the check cannot write the clipboard: %s" % result)


def wait_for_download(downloads, timeout_s=browser_page.WAIT_S):
    deadline = time.monotonic() + timeout_s
    while True:
        names = os.listdir(downloads)
        if names and not any(n.endswith(".crdownload") for n in names):
            return names
        if time.monotonic() > deadline:
            raise AssertionError("no screenshot was downloaded: %s" % names)
        time.sleep(0.05)


def own_keys(driver, url, frames, downloads, how, async_clipboard):
    page = browser_page.Page(driver, url)
    if page.script("return navigator.clipboard !== undefined") != async_clipboard:
        raise AssertionError("%s: the page's navigator.clipboard is not as the check set it" % how)
    page.keys(Keys.ENTER)
    page.wait_for_frame(frames["main"], how + ": main")

    page.keys((Keys.CONTROL, Keys.SHIFT, "c"))
    page.wait_for("return document.title.includes('copied')", how + ": no message after a copy")
    copied = clipboard_text(page)
    if copied != frames["main text"]:
        raise AssertionError("%s: the clipboard holds %r, not the screen's text" % (how, copied))
    first = copied.split("\n")[0]
    if "Enochian" not in first or "QUORVALIS" not in first:
        raise AssertionError("%s: the first line copied is %r" % (how, first))

    for name in os.listdir(downloads):
        os.remove(os.path.join(downloads, name))
    page.keys(Keys.F12)
    names = wait_for_download(downloads)
    if len(names) != 1 or not re.fullmatch(r"veldran-\d{8}-\d{6}\.png", names[0]):
        raise AssertionError("%s: downloaded %s" % (how, names))
    if browser_page.read_png_rgb(os.path.join(downloads, names[0])) != frames["main 4:3"]:
        raise AssertionError("%s: the screenshot is not the frame at 4:3" % how)
    page.wait_for("return document.title.includes('%s')" % names[0],
                  how + ": the title does not name the screenshot")
    page.wait_for_frame(frames["main"], how + ": main after the copy and the screenshot")

    put_on_clipboard(page, "bitom")
    page.keys((Keys.ALT, "e"), "a", (Keys.CONTROL, Keys.SHIFT, "v"), Keys.ENTER)
    page.wait_for_frame(frames["bitom"], how + ": bitom pasted")
    page.keys("x")
    put_on_clipboard(page, LONG_PASTE)
    page.keys((Keys.ALT, "e"), "d", "w", (Keys.SHIFT, Keys.INSERT))
    page.wait_for_frame(frames["long"], how + ": a long paste")
    errors = page.console_errors()
    if errors:
        raise AssertionError("%s: console errors: %s" % (how, errors))


def key_in_a_click_loop(driver, url, frames):
    page = browser_page.Page(driver, url)
    page.keys(Keys.ENTER, (Keys.ALT, "e"), "s")
    for step in (cell(14, 43), SPELLED_SQUARE, cell(21, 45)):
        page.click(*step)
    page.wait_for_frame(frames["list"], "the list of spellings")
    page.keys("x")
    page.click(*cell(10, 12))
    page.wait_for_frame(frames["chosen"], "a spelling chosen after a key")


# The screen-reader region's 25 rows, as its text.
REGION_ROWS = """
return Array.from(document.querySelectorAll('#screen-rows > div'), (row) => row.textContent)
  .join('\\n');
"""


def copied_text(page):
    """The text the page's Ctrl+Shift+C puts on the clipboard now."""
    page.script("document.title = 'veldran'")
    page.keys((Keys.CONTROL, Keys.SHIFT, "c"))
    page.wait_for("return document.title.includes('copied')", "no message after a copy")
    return clipboard_text(page)


def readable(text):
    """The copy's text as the region reads it: frame and shading characters and runs of blanks
    are not read out."""
    return "\n".join(re.sub(" {2,}", " ", re.sub("[\u2500-\u259F]", " ", row)).strip()
                     for row in text.split("\n"))


def check_region(page, what):
    """The region's rows hold the copy's text of the same settled frame, without its frames and
    runs of blanks."""
    deadline = time.monotonic() + browser_page.WAIT_S
    while True:
        copied = readable(copied_text(page))
        rows = page.script(REGION_ROWS)
        if rows == copied:
            return rows
        if time.monotonic() > deadline:
            raise AssertionError("%s: the screen-reader region holds %r, the copy %r"
                                 % (what, rows, copied))
        time.sleep(0.2)


def inside(rect, width, height):
    left, top, w, h = rect
    return w > 0 and h > 0 and left >= -0.5 and top >= -0.5 and \
        left + w <= width + 0.5 and top + h <= height + 0.5


# Whether the page refuses the browser's context menu on the screen and on the strip (headless
# Chromium makes none of a long touch, so the check asks for one itself).
MENUS_REFUSED = """
return ['screen', 'strip'].map((id) => {
  const e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
  document.getElementById(id).dispatchEvent(e);
  return e.defaultPrevented;
});
"""


def touch_journey(driver, url, frames, width, height):
    size = "%dx%d" % (width, height)
    page = browser_page.Page(driver, url)
    page.wait_for_frame(frames["touch splash"], size + ": splash")
    view = page.script("return [innerWidth, innerHeight]")
    if view != [width, height]:
        raise AssertionError("%s: the viewport is %s" % (size, view))
    for what in ("screen", "strip"):
        if not inside(page.rect(what), width, height):
            raise AssertionError("%s: the %s is not inside the viewport: %s"
                                 % (size, what, page.rect(what)))
    if page.script("return document.documentElement.scrollWidth") > width:
        raise AssertionError("%s: the page is wider than the viewport" % size)
    picture = page.script("return document.getElementById('picture-text').textContent")
    if "Press any key to begin" not in picture:
        raise AssertionError("%s: the region gives the splash as %r" % (size, picture))
    for _, act, name in TOUCH_STEPS[1:]:
        act(page)
        page.wait_for_frame(frames["touch " + name], "%s: %s" % (size, name))
        scroll = page.script("return [window.scrollX, window.scrollY]")
        if scroll != [0, 0]:
            raise AssertionError("%s: %s scrolled the page to %s" % (size, name, scroll))
        rows = check_region(page, "%s: %s" % (size, name))
        if name == "fire":
            picture = page.script("return document.getElementById('picture-text').textContent")
            if "FIRE tablet" not in picture:
                raise AssertionError("%s: the region gives the FIRE tablet as %r" % (size, picture))
    if page.script(MENUS_REFUSED) != [True, True]:
        raise AssertionError("%s: the browser's context menu opens on the screen or the strip"
                             % size)
    if "194" not in rows:
        raise AssertionError("%s: the region does not read bitom's 194: %r" % (size, rows))
    if page.script("return document.activeElement.id") != "keyboard-field":
        raise AssertionError("%s: the strip's keys took the focus from the keyboard field" % size)
    errors = page.console_errors()
    if errors:
        raise AssertionError("%s: console errors: %s" % (size, errors))


def wait_for_crc(page, crc, timeout_s=browser_page.WAIT_S):
    """Whether the canvas comes to have CRC `crc` within `timeout_s`."""
    deadline = time.monotonic() + timeout_s
    while page.canvas_crc() != crc:
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


MAGNIFIER_RECT = """
const m = document.getElementById('magnifier');
if (m.hidden) return null;
const r = m.getBoundingClientRect();
return [r.left, r.top, r.width, r.height];
"""


def taps_on_squares(driver, url, crcs, width, height):
    """Taps 3 frame pixels inside each edge of every spirit square of the WATER tablet select that
    square, as the headless driver's clicks at the same pixels; the magnifier's slide and lift,
    its cancel by sliding off and by a second finger, and its place over row 1; no pointer drawn
    after the taps; two fingers zoom the page from the screen."""
    size = "%dx%d" % (width, height)
    page = browser_page.Page(driver, url)
    page.wait_for("return document.getElementById('picture-text').textContent.includes('splash')",
                  size + ": no splash")
    for act in (lambda: page.tap_cell(12, 40), lambda: page.tap_cell(1, 4),
                lambda: page.tap_cell(4, 4), lambda: page.tap_pixel(*WATER_BUTTON)):
        time.sleep(0.3)
        act()
    if not wait_for_crc(page, crcs["tablet"]):
        raise AssertionError("%s: the WATER tablet opened by taps differs from the headless frame"
                             % size)
    wrong = []
    for i, point in enumerate(square_edge_points()):
        page.tap_pixel(*point)
        if not wait_for_crc(page, crcs["tap%d" % i]):
            wrong.append(point)
            if len(wrong) == 4:
                break
    if wrong:
        raise AssertionError("%s: taps at %s selected another square than the headless clicks"
                             % (size, wrong))
    if page.script("return getComputedStyle(document.getElementById('pointer')).visibility") \
            != "hidden":
        raise AssertionError("%s: the pointer is drawn after a tap" % size)

    def held(point, what):
        page.fingers("touchStart", point)
        time.sleep(0.5)
        rect = page.script(MAGNIFIER_RECT)
        if rect is None or not inside(rect, width, height):
            raise AssertionError("%s: %s: the magnifier is %s, not inside the viewport"
                                 % (size, what, rect))
        if rect[2] < 3 * 40 or rect[3] < 3 * 25:
            raise AssertionError("%s: %s: the magnifier is only %s" % (size, what, rect))
        return rect

    start = page.frame_to_viewport(*MAGNIFIER_FROM)
    end = page.frame_to_viewport(*MAGNIFIER_TO)
    rect = held(start, "a slide")
    if rect[1] + rect[3] > start[1]:
        raise AssertionError("%s: the magnifier %s is not above the finger at %s"
                             % (size, rect, start))
    for k in range(1, 6):
        page.fingers("touchMove", (start[0] + (end[0] - start[0]) * k / 5,
                                   start[1] + (end[1] - start[1]) * k / 5))
        time.sleep(0.03)
    page.fingers("touchEnd")
    if not wait_for_crc(page, crcs["lifted"]):
        raise AssertionError("%s: a lift after a slide did not click where the finger was" % size)
    below = (start[0], page.rect("screen")[1] + page.rect("screen")[3] + 20)
    for what, cancel in (("sliding off the screen", lambda: page.fingers("touchMove", below)),
                         ("a second finger", lambda: page.fingers("touchStart", start, end))):
        held(start, what)
        cancel()
        page.wait_for("return document.getElementById('magnifier').hidden",
                      "%s: %s leaves the magnifier shown" % (size, what))
        page.fingers("touchEnd")
        time.sleep(0.5)
        if page.canvas_crc() != crcs["lifted"]:
            raise AssertionError("%s: the touch cancelled by %s clicked" % (size, what))
    held(page.frame_to_viewport(*cell(1, 4)), "row 1")
    page.fingers("touchEnd")
    if not wait_for_crc(page, crcs["menu"]):
        raise AssertionError("%s: a lift on row 1 did not open the menu" % size)

    # Two fingers spread on the screen zoom the page.
    left, top, w, h = page.rect("screen")
    cx, cy = left + w / 2, top + h / 2
    page.fingers("touchStart", (cx - 20, cy), (cx + 20, cy))
    for k in range(1, 11):
        page.fingers("touchMove", (cx - 20 - 8 * k, cy), (cx + 20 + 8 * k, cy))
        time.sleep(0.02)
    page.fingers("touchEnd")
    page.wait_for("return visualViewport.scale > 1.5", "%s: two fingers on the screen do not "
                  "zoom the page" % size)


CACHE_NAMES = """
const done = arguments[arguments.length - 1];
caches.keys().then(done, (e) => done(['! ' + e]));
"""

WRITE_SERVICE_WORKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "scripts", "write-service-worker.sh")


def asked_again(driver, code):
    """The answer of `code`, or None while a navigation leaves no document to answer it."""
    try:
        return driver.execute_script(code)
    except (TimeoutException, JavascriptException):
        return None


def offline(driver, web_dir, work, frames):
    """After one visit the page opens again with no network (the server gone, the browser
    offline), and a new build of the page replaces the files kept for that."""
    copy = os.path.join(work, "kept")
    shutil.copytree(web_dir, copy)
    server = browser_page.Server(copy)
    page = browser_page.Page(driver, server.url)
    page.wait_for_frame(frames["touch splash"], "the splash before going offline")
    page.wait_for("return navigator.serviceWorker.controller !== null",
                  "no service worker controls the page")
    first = driver.execute_async_script(CACHE_NAMES)
    # A new build: a file changes, and the worker with it.
    texts = os.path.join(copy, "picture-texts.tsv")
    with open(texts) as f:
        lines = f.read().split("\n")
    with open(texts, "w") as f:
        f.write("\n".join(line + " (new build)" if line.startswith("b_cross.pic") else line
                          for line in lines))
    subprocess.run([WRITE_SERVICE_WORKER, copy], check=True)
    # The page finds the new build, says so, and restarts into it when asked.
    page = browser_page.Page(driver, server.url)
    page.wait_for("return !document.getElementById('update').hidden",
                  "the page does not say that a new build is ready")
    if "A new version of veldran is ready" not in page.script(
            "return document.getElementById('update').textContent"):
        raise AssertionError("the update notice says %r"
                             % page.script("return document.getElementById('update').textContent"))
    # The restart reloads the page: the old document's mark is gone once the new one stands. A
    # question asked while the reload is under way gets no answer, so it is asked again.
    page.script("window.beforeRestart = true")
    driver.find_element("id", "update-restart").click()
    deadline = time.monotonic() + browser_page.WAIT_S
    while not asked_again(driver, "return window.beforeRestart === undefined && "
                          "document.readyState === 'complete'"):
        if time.monotonic() > deadline:
            raise AssertionError("the page did not restart into the new build")
        time.sleep(0.1)
    deadline = time.monotonic() + browser_page.WAIT_S
    driver.set_script_timeout(5)
    try:
        while True:
            try:
                names = driver.execute_async_script(CACHE_NAMES)
            except (TimeoutException, JavascriptException):
                names = None
            if names is not None and len(names) == 1 and names != first:
                break
            if time.monotonic() > deadline:
                raise AssertionError("a new build did not replace the kept files: %s, then %s"
                                     % (first, names))
            time.sleep(0.2)
    finally:
        driver.set_script_timeout(30)
    page.wait_for("return document.getElementById('picture-text').textContent"
                  ".includes('(new build)')", "after the restart the page runs the old build")
    server.close()
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    try:
        page = browser_page.Page(driver, server.url)
        page.wait_for_frame(frames["touch splash"], "the splash offline")
        page.wait_for("return document.getElementById('picture-text').textContent"
                      ".includes('(new build)')", "offline, the page has the old build's files")
    finally:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def installability_errors(driver, url, wait_s=browser_page.WAIT_S):
    """The page's installability errors, once there are none or after `wait_s`."""
    browser_page.Page(driver, url)
    deadline = time.monotonic() + wait_s
    while True:
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        if not errors or time.monotonic() > deadline:
            return [e["errorId"] for e in errors]
        time.sleep(0.5)


def installable(driver, web_dir, work, frames):
    server = browser_page.Server(web_dir)
    try:
        errors = installability_errors(driver, server.url)
        if errors:
            raise AssertionError("the page is not installable: %s" % errors)
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        if manifest.get("errors"):
            raise AssertionError("the manifest has errors: %s" % manifest["errors"])
        data = json.loads(manifest["data"])
        # The installed page's colours are the program's: black, and the menu bar's.
        bar = "#%02x%02x%02x" % tuple(frames["main"][0:3])
        meta = driver.execute_script(
            "return document.querySelector('meta[name=theme-color]').content")
        if (data["theme_color"], meta, data["background_color"]) != (bar, bar, "#000000"):
            raise AssertionError("the page's colours are %s, %s and %s, the menu bar's %s"
                                 % (data["theme_color"], meta, data["background_color"], bar))
        icons = data["icons"]
        for icon in icons:
            path = os.path.join(web_dir, icon["src"])
            with open(path, "rb") as f:
                width, height = struct.unpack(">II", f.read(24)[16:24])
            if icon["sizes"] != "%dx%d" % (width, height):
                raise AssertionError("icon %s is %dx%d, not %s"
                                     % (icon["src"], width, height, icon["sizes"]))
        if not any(int(icon["sizes"].split("x")[0]) >= 144 for icon in icons):
            raise AssertionError("the manifest has no icon of 144 pixels or more")
    finally:
        server.close()
    # The check can fail: the same page without its manifest link is not installable.
    copy = os.path.join(work, "no-manifest")
    shutil.copytree(web_dir, copy)
    index = os.path.join(copy, "index.html")
    with open(index) as f:
        html = f.read()
    without = re.sub(r'<link rel="manifest"[^>]*>', "", html)
    if without == html:
        raise AssertionError("the page has no manifest link to take out")
    with open(index, "w") as f:
        f.write(without)
    server = browser_page.Server(copy)
    try:
        # Errors are what is looked for here, so a short wait cannot fail on a slow machine.
        if not installability_errors(driver, server.url, 20):
            raise AssertionError("a copy of the page without its manifest link is installable")
    finally:
        server.close()


def field_keys(driver, url, frames):
    """On a desktop the strip shows on request, and keys typed while its keyboard field has the
    focus reach the program once each."""
    page = browser_page.Page(driver, url)
    page.wait_for_frame(frames["splash"], "splash")
    page.keys(Keys.ENTER)
    page.wait_for_frame(frames["main"], "main")
    driver.find_element("id", "strip-toggle").click()
    if page.script("return getComputedStyle(document.getElementById('strip')).display") == "none":
        raise AssertionError("the key strip does not show when asked for")
    if page.script("return document.activeElement.id") != "screen":
        raise AssertionError("the strip's button took the keyboard from the screen")
    driver.find_element("id", "keyboard-key").click()
    if page.script("return document.activeElement.id") != "keyboard-field":
        raise AssertionError("the Keyboard key does not give the keyboard field the focus")
    page.keys((Keys.ALT, "e"), "a", "bitom", Keys.ENTER)
    page.wait_for_frame(frames["bitom"], "bitom typed into the keyboard field")
    if page.script("return document.getElementById('keyboard-field').value") != " ":
        raise AssertionError("keys typed into the keyboard field stayed in it")


def atlas_link(driver, url, web_dir):
    """The page links the atlas of the tablets' names exactly when the build made one."""
    page = browser_page.Page(driver, url)
    links = page.script("return Array.from(document.querySelectorAll('a'), "
                        "(a) => [a.getAttribute('href'), a.textContent])")
    built = os.path.isfile(os.path.join(web_dir, "atlas", "index.html"))
    expected = [["atlas/index.html", "Atlas of the tablets' names"]] if built else []
    if links != expected:
        raise AssertionError("the page's links are %s, not %s" % (links, expected))


def keyboard_only(driver, url, frames):
    """With the keyboard alone: the focus on the screen shows, F6 reaches the line under the
    screen and Shift+F6 comes back, and the browser's reload and address-bar keys are left to it
    (headless Chromium has no address bar to watch, so the page's record says they were not
    cancelled)."""
    page = browser_page.Page(driver, url)
    page.script(RECORD_KEYS)
    page.wait_for_frame(frames["splash"], "keyboard: splash")
    page.keys(Keys.ENTER)
    page.wait_for_frame(frames["main"], "keyboard: main")
    if not page.script("return document.querySelector('#screen:focus-visible') !== null && "
                       "getComputedStyle(document.getElementById('screen')).outlineStyle "
                       "!== 'none'"):
        raise AssertionError("keyboard: the focus on the screen is not visible")
    if not page.script("return document.getElementById('focus-hint').offsetWidth > 0"):
        raise AssertionError("keyboard: no hint shows the way off the screen")
    page.keys(Keys.F6)
    if page.script("return document.activeElement.closest('footer') !== null") is not True:
        raise AssertionError("keyboard: F6 does not reach the line under the screen")
    page.keys((Keys.SHIFT, Keys.F6))
    if page.script("return document.activeElement.id") != "screen":
        raise AssertionError("keyboard: Shift+F6 does not come back to the screen")
    page.script("window.keysSeen = []")
    page.keys(Keys.F5, (Keys.CONTROL, "r"), (Keys.CONTROL, "l"), (Keys.ALT, "d"))
    seen = [(key, prevented) for key, prevented in page.script("return window.keysSeen")
            if key not in ("Control", "Alt")]
    if seen != [("F5", False), ("r", False), ("l", False), ("d", False)]:
        raise AssertionError("keyboard: the browser's keys were cancelled: %s" % seen)
    page.wait_for_frame(frames["main"], "keyboard: the browser's keys reached veldran")


# Records what the live region "announce" says, each time it changes.
RECORD_ANNOUNCEMENTS = """
window.said = [];
const box = document.getElementById('announce');
new MutationObserver(() => { if (box.textContent) window.said.push(box.textContent); })
  .observe(box, {childList: true, subtree: true, characterData: true});
"""

# The screen reader's table: what is done, and what must then be said (all of it, in one
# announcement or more).
ANNOUNCED = [
    ("open a menu", lambda page: page.keys((Keys.ALT, "e")),
     "Analyze word. Select tablet. Dictionary. Exit program"),
    ("Down", lambda page: page.keys(Keys.ARROW_DOWN), "Select tablet, 2 of 4"),
    ("Up", lambda page: page.keys(Keys.ARROW_UP), "Analyze word, 1 of 4"),
    ("open a window", lambda page: page.keys(Keys.ENTER), "Anaylize Word. Word:"),
    ("Backspace", lambda page: page.keys("b", Keys.BACKSPACE), "b removed"),
    ("close a window", lambda page: page.keys(Keys.ESCAPE, "x"), "Main screen"),
    ("open a dialog", lambda page: page.keys((Keys.ALT, "e"), "s"),
     "Select Elemental Tablet. AIR WATER FIRE EARTH"),
    ("the dialog's highlight", lambda page: page.keys(Keys.ARROW_RIGHT), "WATER, 2 of 4"),
    ("choose a square", lambda page: (page.keys(Keys.ENTER), time.sleep(1),
                                      page.click(*LAYOUT.square_middle(3, 2))),
     "row 3, column 4, c. Spirit: coTo, Kerub: AdTa"),
]


def screen_reader(driver, url):
    """The named controls as the accessibility tree gives them, and what the live region says for
    each action of the table: the program's event, without frame characters or runs of blanks.
    Prints the characters said per action."""
    page = browser_page.Page(driver, url)
    page.wait_for("return document.getElementById('picture-text').textContent.includes('splash')",
                  "screen reader: no splash")
    page.script(RECORD_ANNOUNCEMENTS)
    page.keys(Keys.ENTER)
    page.wait_for("return document.querySelectorAll('#places button').length === 1",
                  "screen reader: no main screen")
    time.sleep(0.6)
    figures = []
    for what, act, expected in ANNOUNCED:
        page.script("window.said = []")
        act(page)
        deadline = time.monotonic() + browser_page.WAIT_S
        while expected not in " ".join(said := page.script("return window.said")):
            if time.monotonic() > deadline:
                raise AssertionError("screen reader: %s says %s, not %r" % (what, said, expected))
            time.sleep(0.1)
        time.sleep(0.4)
        said = page.script("return window.said")
        for text in said:
            if re.search("[\u2500-\u259F]", text) or "   " in text:
                raise AssertionError("screen reader: %s says frames or blanks: %r" % (what, text))
        figures.append("%s %d" % (what, sum(map(len, said))))
    print("characters said: " + ", ".join(figures))
    tree = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    def named(role, state):
        return [(n.get("name", {}).get("value", ""),
                 any(p["name"] == state and p["value"]["value"] is True
                     for p in n.get("properties", [])))
                for n in tree if n.get("role", {}).get("value") == role]
    # The menu's title is a button, the squares the cells of a grid, the chosen one selected.
    if ("Enochian", False) not in named("button", "pressed"):
        raise AssertionError("screen reader: the accessibility tree's buttons are %s"
                             % named("button", "pressed"))
    cells = named("gridcell", "selected")
    if ("row 3, column 4, c", True) not in cells or len(cells) != 64 or \
            sum(selected for _, selected in cells) != 1:
        raise AssertionError("screen reader: the accessibility tree's grid cells are %s" % cells)
    if sum(1 for n in tree if n.get("role", {}).get("value") == "row") != 8:
        raise AssertionError("screen reader: the grid of squares has not 8 rows")
    hidden_field = [n for n in tree if n.get("name", {}).get("value", "") ==
                    "Keys typed for veldran" and not n.get("ignored")]
    if hidden_field:
        raise AssertionError("screen reader: the unused key field is offered: %s" % hidden_field)
    links = [n.get("name", {}).get("value", "") for n in tree
             if n.get("role", {}).get("value") == "link"]
    if "the atlas's page of this tablet" not in links:
        raise AssertionError("screen reader: the tablet's text alternative links no atlas page: %s"
                             % links)


CONTROLS = """
return Array.from(document.querySelectorAll('#places button'),
                  (b) => [b.dataset.kind, b.textContent, b.getAttribute('aria-current')]);
"""


def named_controls(driver, url, run_dir, headless, work):
    """With the keyboard alone, through the page's named controls: the menu's title, its item,
    the dialog's button, a spirit square, a panel row with spellings and a spelling of its list,
    each chosen with Enter; the controls carry the current item and the selected square, and the
    screen then equals the headless driver's after clicks at the same places."""
    page = browser_page.Page(driver, url)
    page.wait_for("return document.getElementById('picture-text').textContent.includes('splash')",
                  "controls: no splash")
    page.keys(Keys.ENTER)
    page.wait_for("return document.querySelectorAll('#places button').length === 1",
                  "controls: the main screen has not one control, the menu's title")
    page.keys(Keys.F6, (Keys.SHIFT, Keys.TAB))
    clicks = []

    def choose(kind, name, moves):
        """Moves to the control of `kind` whose name is `name` (or starts with it and ", "),
        then chooses it."""
        page.wait_for("return document.activeElement.closest('#places') !== null",
                      "controls: the focus is not on a control before %s" % name)
        for _ in range(100):
            focused = page.script("return document.activeElement.textContent")
            if focused == name or focused.startswith(name + ","):
                name = focused
                break
            page.keys(*moves)
        focused = page.script("const b = document.activeElement;"
                              "return [b.dataset.kind, b.textContent, +b.dataset.x, +b.dataset.y];")
        if focused[:2] != [kind, name]:
            raise AssertionError("controls: reached %s, not the %s %s" % (focused, kind, name))
        clicks.append(focused[2:])
        page.keys(Keys.ENTER)

    choose("menu", "Enochian", [Keys.ARROW_RIGHT])
    page.wait_for("return document.querySelectorAll('#places button[data-kind=item]').length === 4",
                  "controls: the open menu does not give its four items")
    if [c for c in page.script(CONTROLS) if c[2] == "true"] != [["item", "Analyze word", "true"]]:
        raise AssertionError("controls: the highlighted item is not current: %s"
                             % page.script(CONTROLS))
    choose("item", "Select tablet", [Keys.ARROW_DOWN])
    page.wait_for("return document.querySelectorAll('#places button[data-kind=button]').length "
                  "=== 4", "controls: the dialog does not give its four buttons")
    choose("button", "WATER", [Keys.ARROW_RIGHT])
    page.wait_for("return document.querySelectorAll('#places button[data-kind=square]').length "
                  "=== 64", "controls: the WATER tablet does not give its 64 spirit squares")
    # The squares are a grid of their own, the next stop of Tab after the menu bar's title.
    page.keys(Keys.TAB)
    choose("square", "row 3, column 4, c", [Keys.ARROW_RIGHT])
    page.wait_for("return document.querySelector('#places [aria-selected=true]') !== null && "
                  "document.querySelector('#places [aria-selected=true]').textContent === "
                  "'row 3, column 4, c'", "controls: the chosen square is not the selected one")
    # A panel row with spellings opens their list; its second entry is chosen.
    page.keys((Keys.SHIFT, Keys.TAB))
    choose("row", "intelligence Obgota", [Keys.ARROW_RIGHT])
    page.wait_for("return document.querySelectorAll('#places button[data-kind=entry]').length > 1",
                  "controls: the list of spellings gives no entries")
    second = page.script("return document.querySelectorAll('#places button')[1].textContent")
    choose("entry", second, [Keys.ARROW_DOWN])
    page.wait_for("return document.querySelectorAll('#places button[data-kind=square]').length "
                  "=== 64", "controls: the tablet does not come back after a spelling")
    lines = ["key Enter"] + ["click %d %d" % (x, y) for x, y in clicks] + ["shot controls"]
    expected = run_headless(run_dir, headless, work, lines)["controls"]
    page.wait_for_frame(expected, "controls: the screen after the named controls")


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    web_dir, run_dir, headless = sys.argv[1:4]
    times = int(sys.argv[4]) if len(sys.argv) == 5 else 1
    with tempfile.TemporaryDirectory() as work:
        frames = headless_frames(run_dir, os.path.abspath(headless), work)
        server = browser_page.Server(web_dir)
        driver = browser_page.open_browser(1280, 800)
        downloads = os.path.join(work, "downloads")
        os.mkdir(downloads)
        try:
            driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": server.url.rstrip("/"),
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": downloads})
            for run in range(times):
                journey(driver, server.url, frames)
                key_in_a_click_loop(driver, server.url, frames)
                own_keys(driver, server.url, frames, downloads, "asynchronous clipboard", True)
                print("browser check %d of %d passed" % (run + 1, times))
            keyboard_only(driver, server.url, frames)
            named_controls(driver, server.url, run_dir, os.path.abspath(headless), work)
            screen_reader(driver, server.url)
            print("browser check with the keyboard alone passed")
            atlas_link(driver, server.url, web_dir)
            field_keys(driver, server.url, frames)
            print("browser check of the key strip and its keyboard field on a desktop passed")
            # Last, since the script stays for every page opened after it.
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": NO_ASYNC_CLIPBOARD})
            own_keys(driver, server.url, frames, downloads, "the browser's copy and paste", False)
            print("browser check of copy and paste without the asynchronous clipboard passed")
        finally:
            driver.quit()
            server.close()
        for width, height in TOUCH_SCREENS:
            server = browser_page.Server(web_dir)
            driver = browser_page.open_browser(width, height, mobile=True)
            try:
                driver.execute_cdp_cmd("Browser.grantPermissions", {
                    "origin": server.url.rstrip("/"),
                    "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
                touch_journey(driver, server.url, frames, width, height)
                print("browser check on a %dx%d touch screen passed" % (width, height))
                if (width, height) != (844, 390):
                    taps_on_squares(driver, server.url, frames["taps"], width, height)
                    print("browser check of taps on every spirit square, the magnifier and "
                          "two-finger zoom at %dx%d passed" % (width, height))
                if (width, height) == TOUCH_SCREENS[0]:
                    offline(driver, web_dir, work, frames)
                    print("browser check of the page opened offline, and of a new build "
                          "replacing it, passed")
                    installable(driver, web_dir, work, frames)
                    print("browser check that the page is installable passed")
            finally:
                driver.quit()
                server.close()


if __name__ == "__main__":
    main()

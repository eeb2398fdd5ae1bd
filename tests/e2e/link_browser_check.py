# SPDX-License-Identifier: MIT
"""Links to veldran's screens on the web page, in headless Chromium, judged against the headless
driver's frames of the same links:

- every link of the link journeys (journeys/link_*.script) opens the page on its screen, as the
  address's fragment at load and as a new fragment of an open page (hashchange);
- the page draws a link's screen once and nothing before it (the journey is replayed before the
  first frame);
- every journey of the tests and of the user's guide, made on the page with real keys and
  clicks, is linked by the page's "Link to this screen" and opened again in a new load: the same
  frame (each link's length is printed);
- bad links start at the splash and say why on the status line, and nothing of them reaches the
  page as markup; one refused midway through its replay starts the page again at the splash;
- links mutated from recorded ones, and the garbled link, get the headless driver's answers;
- the page comes back where it was: a reload returns to the screen, a fragment wins over the
  kept journey, the plain address loaded anew and reloaded shows the splash, the button after "Exit program" starts at the splash, and so does a new tab;
- the control shares through navigator.share where there is one (stubbed: headless Chromium has
  none), else copies to the clipboard, always shows the link in its field, and offers no link
  over 4,096 characters;
- with the network gone, a link opens from the service worker's copy;
- from the atlas beside the page, a name of every kind on every tablet opens the page on a
  screen whose text shows the name (the tablet spirit name: its tablet).
Usage: /usr/bin/python3 link_browser_check.py WEB_DIR RUN_DIR VELDRAN_HEADLESS JOURNEYS_DIR
       GUIDE_DIR"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_page  # noqa: E402
import link_mutations  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

PREFIX = "The link was not followed: "
# Typed 'x' keys that the main screen's menu bar takes and drops: a kept journey just short of
# the longest link, which three more keys take over it.
NEAR_LIMIT = "v1." + "eHh4" * 1023

BAD_LINKS = [
    ("#garbage", "it cannot be read."),
    ("#v2.AQ0c", "it was made by a version of veldran that this one does not know."),
    ("#v1." + "AQ0c" * 1024, "it is longer than 4,096 characters."),
    ("#tablet=wind", "there is no tablet wind."),
    ("#tablet=water&square=14,1",
     "WATER has no square 14,1: its rows count 1 to 13 and its columns 1 to 12."),
    ("#tablet=water&square=3,4&list=kerub",
     "the Kerub of square 3,4 of WATER has no star: it has no other spelling."),
    ("#analyze=" + "A" * 30, "its word is longer than the 29 characters of the word field."),
    ("#v1.AQ0cAQASZQ", "its journey ends the program."),
    ("#<img src=x onerror=window.injected=1>", "it names no screen of veldran."),
    ("#tablet=%3Cimg%20src%3Dx%20onerror%3Dwindow.injected%3D1%3E", "it names no tablet."),
    ("#square=7,3&TABLET=water", "square 7,3 of WATER is not a spirit square, so it has no Spirit."),
    # Refused midway through its replay: a key while the button is down, which no loop takes.
    ("#v1.AQ0cAkAhA3g", "the key of step 3 of its journey is not taken where it comes."),
]

KEY_NAMES = {
    "Enter": Keys.ENTER, "Esc": Keys.ESCAPE, "Backspace": Keys.BACKSPACE, "Tab": Keys.TAB,
    "Home": Keys.HOME, "End": Keys.END, "Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN,
    "Left": Keys.ARROW_LEFT, "Right": Keys.ARROW_RIGHT, "PgUp": Keys.PAGE_UP,
    "PgDn": Keys.PAGE_DOWN, "Ins": Keys.INSERT, "Del": Keys.DELETE,
    **{"F%d" % n: getattr(Keys, "F%d" % n) for n in range(1, 11)},
}

STATUS = "return document.getElementById('status').textContent"
FIELD = "return document.getElementById('link-field')"


def script_steps(path):
    """The steps of a journey script, without its comments and snapshots."""
    with open(path) as f:
        return [line.rstrip("\n") for line in f
                if line.strip() and not line.startswith("#")
                and not line.split()[0] in ("screen", "shot", "link")]


def playable(path):
    """Journeys that run on the shipped data, keep running, and use only what a page can do."""
    with open(path) as f:
        text = f.read()
    return not (re.search(r"^# (without|edit): ", text, re.M) or
                re.search(r"^# status: *(?!124)\d", text, re.M) or
                re.search(r"^(open|nomouse|right|move|press|release)\b", text, re.M))


def act(page, step):
    """One script step as a person gives it on the page."""
    verb, _, rest = step.partition(" ")
    if verb == "key":
        if rest.startswith(("alt+", "ctrl+")):
            modifier = Keys.ALT if rest.startswith("alt+") else Keys.CONTROL
            page.keys((modifier, rest[-1]))
        else:
            page.keys(KEY_NAMES.get(rest, rest))
    elif verb == "type":
        page.keys(*rest)
    elif verb == "click":
        page.click(*map(int, rest.split()))
    elif verb == "cell":
        row, col = map(int, rest.split())
        page.click(8 * (col - 1) + 4, 14 * (row - 1) + 7)
    else:
        raise AssertionError("the check cannot play the step %r" % step)


class Frames:
    def __init__(self, run_dir, headless, work):
        self.run_dir, self.headless, self.work = run_dir, headless, work
        self.count = 0

    def of(self, lines):
        """The headless driver's frame after `lines`, RGB bytes."""
        self.count += 1
        name = "f%d" % self.count
        script = os.path.join(self.work, name + ".script")
        with open(script, "w") as f:
            f.write("\n".join(lines + ["shot " + name]) + "\n")
        subprocess.run([self.headless, script, self.work], cwd=self.run_dir,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return browser_page.read_png_rgb(os.path.join(self.work, name + ".png"))


def offered_link(page):
    """Clicks the footer's "Link to this screen" and gives the field's link."""
    page.script("document.getElementById('link-field').value = '';")
    page.driver.find_element("id", "link-button").click()
    page.wait_for(FIELD + ".value !== ''", "the control shows no link in its field")
    return page.script(FIELD + ".value")


def open_link(driver, url, fragment):
    """A fresh load of the page at `fragment`."""
    driver.get("about:blank")
    return browser_page.Page(driver, url + fragment)


# Counts the drawings into the screen's canvas, from the page's first line of script on.
COUNT_DRAWS = """
window.screenDraws = 0;
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...args) {
  if (this.canvas.id === 'screen') window.screenDraws += 1;
  return put.apply(this, args);
};
"""


def first_frame_is_the_link(driver, url, frames):
    """A link's journey is replayed before anything is drawn: the page draws the link's screen
    once, and never the splash or a screen on the way."""
    link = "tablet=water&square=10,4&list=spirit"
    added = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": COUNT_DRAWS})
    try:
        page = open_link(driver, url, "#" + link)
        page.wait_for_frame(frames.of(["open " + link]), "the link's screen")
        time.sleep(1)
        draws = page.script("return window.screenDraws")
        if draws != 1:
            raise AssertionError("opening a link drew the screen %s times" % draws)
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                               {"identifier": added["identifier"]})


def named_links(driver, url, frames, journeys_dir):
    page = None
    for path in sorted(glob.glob(os.path.join(journeys_dir, "link_*.script"))):
        (link,) = [line[5:] for line in script_steps(path) if line.startswith("open ")]
        expected = frames.of(["open " + link])
        fragment = "#" + link.split("#")[-1]
        page = open_link(driver, url, fragment)
        page.wait_for_frame(expected, os.path.basename(path) + " at load")
        if page.script("return location.hash") != "":
            raise AssertionError("the fragment stays in the address after it was opened")
    # The same links as new fragments of the open page.
    for link in ("#tablet=earth&square=10,8", "#analyze=HCOMA"):
        page.script("location.hash = arguments[0]", link)
        page.wait_for_frame(frames.of(["open " + link]), link + " as a new fragment")
    print("link browser check: every named link opens its screen")


def recorded_links(driver, url, frames, journeys):
    for path in journeys:
        steps = script_steps(path)
        expected = frames.of(steps)
        page = open_link(driver, url, "")
        page.wait_for_frame(frames.of([]), "the splash")
        for step in steps:
            act(page, step)
        page.wait_for_frame(expected, os.path.basename(path) + " played on the page")
        link = offered_link(page)
        fragment = link[link.index("#"):]
        again = open_link(driver, url, fragment)
        again.wait_for_frame(expected, os.path.basename(path) + " opened from its link")
        form = "recorded" if fragment.startswith("#v1.") else "named"
        print("  %s: %d characters, %s: %s" % (os.path.relpath(path), len(fragment), form,
                                                 fragment[:60]))
    print("link browser check: every journey's link gives its screen again")


def bad_links(driver, url, frames):
    splash = frames.of([])
    for fragment, reason in BAD_LINKS:
        page = open_link(driver, url, fragment)
        page.wait_for_frame(splash, fragment[:40] + " starts at the splash")
        page.wait_for(STATUS + " === arguments[0]".replace("arguments[0]", repr(PREFIX + reason)),
                      "%s: the status line says %r" % (fragment[:40], page.script(STATUS)))
        if page.script("return window.injected !== undefined || "
                       "document.querySelectorAll('img, script:not([src])').length > 0"):
            raise AssertionError("%s: markup of the link reached the page" % fragment[:40])
    print("link browser check: bad links start at the splash with their sentences")


def mutated_links(driver, url, frames):
    """Links mutated from recorded ones, and the garbled link: the headless driver's frame, and
    its sentence on the status line (or none)."""
    for fragment, reason in link_mutations.SAMPLE:
        page = open_link(driver, url, fragment)
        page.wait_for_frame(frames.of(["open " + fragment]), fragment[:40])
        expected = PREFIX + reason if reason else ""
        page.wait_for("return (%s).startsWith(%r) === %s" % (
            STATUS[len("return "):], PREFIX, "true" if reason else "false"),
            "%s: the status line says %r" % (fragment[:40], page.script(STATUS)))
        if reason and page.script(STATUS) != expected:
            raise AssertionError("%s: the status line says %r, the driver %r"
                                 % (fragment[:40], page.script(STATUS), expected))
    print("link browser check: mutated links get the headless driver's answers")


def coming_back(driver, url, frames):
    tablet = frames.of(["key Enter", "key alt+e", "key s", "key w", "click 100 120"])
    page = open_link(driver, url, "")
    page.wait_for_frame(frames.of([]), "the splash")
    for step in ("key Enter", "key alt+e", "key s", "key w", "click 100 120"):
        act(page, step)
    page.wait_for_frame(tablet, "the journey before the reload")
    driver.refresh()
    page.wait_for_frame(tablet, "a reload comes back to the screen")
    # A fragment wins over the kept journey.
    driver.get("about:blank")
    page = browser_page.Page(driver, url + "#tablet=air")
    page.wait_for_frame(frames.of(["open tablet=air"]), "a fragment over a kept journey")
    driver.refresh()
    page.wait_for_frame(frames.of(["open tablet=air"]), "a reload after a link")
    # The plain address loaded anew (typed, a bookmark) starts afresh, and F5 there stays at
    # the splash it shows.
    driver.get(url)
    page.wait_for_frame(frames.of([]), "the plain address after a link")
    driver.refresh()
    page.wait_for_frame(frames.of([]), "a reload of the plain address after a link")
    page = browser_page.Page(driver, url + "#tablet=air")
    page.wait_for_frame(frames.of(["open tablet=air"]), "the link again")
    # "Exit program", then the button: the splash, and a reload keeps it there.
    page.keys((Keys.ALT, "e"), "e")
    page.wait_for(STATUS + " === 'veldran has ended.'", "the program did not end")
    page.driver.find_element("id", "restart").click()
    page.wait_for_frame(frames.of([]), "the button after Exit program")
    driver.refresh()
    page.wait_for_frame(frames.of([]), "a reload after the button")
    # A new tab starts at the splash, whatever the first tab kept.
    act(page, "key Enter")
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    page = browser_page.Page(driver, url)
    page.wait_for_frame(frames.of([]), "a new tab")
    driver.close()
    driver.switch_to.window(first)
    print("link browser check: the page comes back where it was, and only there")


SHARE_STUB = """
window.shared = [];
navigator.share = (data) => { window.shared.push(data); return Promise.resolve(); };
"""


def share(driver, url, frames):
    page = open_link(driver, url, "#tablet=water&square=3,4")
    page.wait_for_frame(frames.of(["open tablet=water&square=3,4"]), "the square to share")
    link = offered_link(page)
    if not link.endswith("#tablet=water&square=3,4") or not link.startswith(url):
        raise AssertionError("the control gives %r" % link)
    copied = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, (e) => done('! ' + e));")
    if copied != link:
        raise AssertionError("without navigator.share the clipboard holds %r" % copied)
    if not page.script(STATUS).startswith("The link to this screen is copied"):
        raise AssertionError("the status line says %r" % page.script(STATUS))

    page.script(SHARE_STUB)
    # The strip's control gives the same.
    page.script("document.body.classList.add('strip-shown');"
                "document.getElementById('link-field').value = '';")
    page.driver.find_element("css selector", "#strip [data-action=link]").click()
    page.wait_for("return window.shared.length === 1", "navigator.share was not called")
    if page.script("return window.shared[0].url") != link or page.script(FIELD + ".value") != link:
        raise AssertionError("the share sheet or the field does not have the link")
    if not page.script(STATUS).startswith("The link to this screen is shared"):
        raise AssertionError("the status line says %r" % page.script(STATUS))

    # A journey just short of the longest link, kept by a page at its splash (which keeps
    # nothing of its own) and replayed on a reload, and three keys more: no link, and the
    # control says why.
    page = open_link(driver, url, "")
    page.wait_for_frame(frames.of([]), "the splash")
    page.script("sessionStorage.setItem('veldran-journey', arguments[0]);", NEAR_LIMIT)
    driver.refresh()
    page.wait_for_frame(frames.of(["key Enter"]), "the long journey replayed")
    page.keys("x", "x", "x")
    page.script("document.getElementById('link-field').value = '';")
    page.driver.find_element("id", "link-button").click()
    page.wait_for(STATUS + ".startsWith('This screen has no link')",
                  "the control does not say why a long link is not offered")
    if page.script(FIELD + ".value") != "" or \
            not page.script("return document.getElementById('link-bar').hidden"):
        raise AssertionError("a link over 4,096 characters is offered")
    print("link browser check: the control shares, copies, shows, and refuses a long link")


def offline(driver, web_dir, work, frames):
    copy = os.path.join(work, "kept")
    shutil.copytree(web_dir, copy)
    server = browser_page.Server(copy)
    page = open_link(driver, server.url, "")
    page.wait_for("return navigator.serviceWorker.controller !== null",
                  "no service worker controls the page")
    url = server.url
    server.close()
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    try:
        page = open_link(driver, url, "#tablet=water&square=10,4&list=spirit")
        page.wait_for_frame(frames.of(["open tablet=water&square=10,4&list=spirit"]),
                            "a link offline")
    finally:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    print("link browser check: a link opens offline")


# The first row of every kind of name on an atlas page: its letters and its link to the program.
ATLAS_ROWS = """
const rows = {};
for (const row of document.querySelectorAll('tr.name')) {
  const link = row.querySelector('a.program');
  if (!(row.dataset.kind in rows)) {
    rows[row.dataset.kind] = [row.dataset.letters, link ? link.getAttribute('href') : null];
  }
}
return rows;
"""
SCREEN_TEXT = "return document.getElementById('screen-rows').textContent"


def atlas_links(driver, url, web_dir):
    tablets = ("air", "water", "fire", "earth")
    if not os.path.exists(os.path.join(web_dir, "atlas", "air.html")):
        raise AssertionError("the web build has no atlas beside the page")
    for tablet in tablets:
        driver.get(url + "atlas/%s.html" % tablet)
        rows = driver.execute_script(ATLAS_ROWS)
        if len(rows) != 10:
            raise AssertionError("%s: the atlas page has kinds %s" % (tablet, sorted(rows)))
        for kind, (letters, href) in sorted(rows.items()):
            if not href:
                raise AssertionError("%s %s: no link to the program" % (tablet, kind))
            shown = tablet.upper() if kind == "tablet-spirit" else letters
            driver.get(url + "atlas/%s.html" % tablet)
            driver.find_element("css selector", 'a.program[href="%s"]' % href).click()
            page = browser_page.Page.__new__(browser_page.Page)
            page.driver = driver
            page.wait_for(SCREEN_TEXT + ".includes(arguments[0])".replace(
                "arguments[0]", repr(shown)),
                "%s %s (%s): the screen %s does not show it" % (tablet, kind, href, shown))
    print("link browser check: the atlas's names open the program's screens that show them")


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    web_dir, run_dir, headless, journeys_dir, guide_dir = sys.argv[1:6]
    journeys = [p for p in sorted(glob.glob(os.path.join(journeys_dir, "*.script")))
                + sorted(glob.glob(os.path.join(guide_dir, "*.script"))) if playable(p)]
    with tempfile.TemporaryDirectory() as work:
        frames = Frames(run_dir, os.path.abspath(headless), work)
        server = browser_page.Server(web_dir)
        driver = browser_page.open_browser()
        try:
            driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": server.url.rstrip("/"),
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            named_links(driver, server.url, frames, journeys_dir)
            first_frame_is_the_link(driver, server.url, frames)
            bad_links(driver, server.url, frames)
            mutated_links(driver, server.url, frames)
            coming_back(driver, server.url, frames)
            share(driver, server.url, frames)
            recorded_links(driver, server.url, frames, journeys)
            atlas_links(driver, server.url, web_dir)
            offline(driver, web_dir, work, frames)
            # The network gone, and the atlas pages' favicon, which the check's server lacks.
            errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"
                      and "ERR_INTERNET_DISCONNECTED" not in e["message"]
                      and "favicon.ico" not in e["message"]]
            if errors:
                raise AssertionError("console errors: %s" % errors)
        finally:
            driver.quit()
            server.close()
    print("link browser check passed")


if __name__ == "__main__":
    main()

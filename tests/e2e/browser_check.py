"""veldran's web page in a real browser: served on a loopback port and driven in headless
Chromium with real key and mouse events. At each step the canvas must equal, pixel for pixel,
the headless driver's frame of the same script; Alt+E, E then ends the program and the page
says so. The page's own keys copy the screen's text to the clipboard, paste the clipboard as
typed keys and download a screenshot, through the asynchronous clipboard and through the
browser's own copy and paste where a page has none; a key pressed while the program waits for a
click only does not stop the page.
Usage: /usr/bin/python3 browser_check.py WEB_DIR RUN_DIR VELDRAN_HEADLESS [TIMES]"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_page  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

WATER_BUTTON = (8 * (34 - 1) + 4, 14 * (14 - 1) + 7)  # text cell row 14, column 34
SPIRIT_SQUARE = (100, 120)  # a square of the tablet picture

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



def cell(row, col):
    return (8 * (col - 1) + 4, 14 * (row - 1) + 7)


# More than the keyboard buffer's 16 keys and the dictionary field's 29 characters.
LONG_PASTE = "Zacar od Zamran, 1659: ol sonf vorsg! ab"

# The same journeys typed by hand, for the page's own keys.
OWN_KEYS_SCRIPT = ["key Enter", "shot main", "screen main",
                   "key alt+e", "key a", "type bitom", "key Enter", "shot bitom", "key x",
                   "key alt+e", "key d", "key w", "type " + LONG_PASTE, "shot long"]
# The FIRE tablet's Spirit has spellings; their list waits for a click and reads no key.
SPELLINGS_SCRIPT = ["key Enter", "key alt+e", "key s", "cell 14 43", "click 64 112",
                    "cell 21 45", "shot list", "cell 10 12", "key x", "shot chosen"]


def run_headless(run_dir, headless, work, lines):
    script = os.path.join(work, "journey.script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    status = subprocess.run([headless, script, work], cwd=run_dir, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if status.returncode != 124:
        raise AssertionError("the headless driver ended with %d: %s"
                             % (status.returncode, status.stderr))
    return {line[5:]: browser_page.read_png_rgb(os.path.join(work, line[5:] + ".png"))
            for line in lines if line.startswith("shot ")}


def headless_frames(run_dir, headless, work):
    lines = []
    for script_step, _, name in STEPS:
        if script_step:
            lines.append(script_step)
        lines.append("shot " + name)
    frames = run_headless(run_dir, headless, work, lines)
    frames.update(run_headless(run_dir, headless, work, OWN_KEYS_SCRIPT))
    frames.update(run_headless(run_dir, headless, work, SPELLINGS_SCRIPT))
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
    keys = [(key, taken) for key, taken in page.script("return window.keysSeen") if key != "Alt"]
    if keys != [(key, True) for key in ("Enter", "Tab", "F1", "Backspace", "e", "s", "e", "e")]:
        raise AssertionError("the program did not take every key from the browser: %s" % keys)
    errors = page.console_errors()
    if errors:
        raise AssertionError("console errors: %s" % errors)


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


def wait_for_download(downloads, timeout_s=20):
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
    if browser_page.read_png_rgb(os.path.join(downloads, names[0])) != frames["main"]:
        raise AssertionError("%s: the screenshot is not the frame" % how)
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
    for step in (cell(14, 43), (64, 112), cell(21, 45)):
        page.click(*step)
    page.wait_for_frame(frames["list"], "the list of spellings")
    page.keys("x")
    page.click(*cell(10, 12))
    page.wait_for_frame(frames["chosen"], "a spelling chosen after a key")


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    web_dir, run_dir, headless = sys.argv[1:4]
    times = int(sys.argv[4]) if len(sys.argv) == 5 else 1
    with tempfile.TemporaryDirectory() as work:
        frames = headless_frames(run_dir, os.path.abspath(headless), work)
        server = browser_page.Server(web_dir)
        driver = browser_page.open_browser()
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
            # Last, since the script stays for every page opened after it.
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": NO_ASYNC_CLIPBOARD})
            own_keys(driver, server.url, frames, downloads, "the browser's copy and paste", False)
            print("browser check of copy and paste without the asynchronous clipboard passed")
        finally:
            driver.quit()
            server.close()


if __name__ == "__main__":
    main()

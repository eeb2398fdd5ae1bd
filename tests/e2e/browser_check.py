"""veldran's web page in a real browser: served on a loopback port and driven in headless
Chromium with real key and mouse events. At each step the canvas must equal, pixel for pixel,
the headless driver's frame of the same script; Alt+E, E then ends the program and the page
says so.
Usage: /usr/bin/python3 browser_check.py WEB_DIR RUN_DIR VELDRAN_HEADLESS [TIMES]"""

import os
import subprocess
import sys
import tempfile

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


def headless_frames(run_dir, headless, work):
    lines = []
    for script_step, _, name in STEPS:
        if script_step:
            lines.append(script_step)
        lines.append("shot " + name)
    script = os.path.join(work, "journey.script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    status = subprocess.run([headless, script, work], cwd=run_dir, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if status.returncode != 124:
        raise AssertionError("the headless driver ended with %d: %s"
                             % (status.returncode, status.stderr))
    return {name: browser_page.read_png_rgb(os.path.join(work, name + ".png"))
            for _, _, name in STEPS}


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


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    web_dir, run_dir, headless = sys.argv[1:4]
    times = int(sys.argv[4]) if len(sys.argv) == 5 else 1
    with tempfile.TemporaryDirectory() as work:
        frames = headless_frames(run_dir, os.path.abspath(headless), work)
    server = browser_page.Server(web_dir)
    driver = browser_page.open_browser()
    try:
        for run in range(times):
            journey(driver, server.url, frames)
            print("browser check %d of %d passed" % (run + 1, times))
    finally:
        driver.quit()
        server.close()


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""Measures what opening a link costs veldran's web page in headless Chromium: the time from
navigation to the first frame drawn, for the splash alone and for links whose journeys are
replayed before that frame: a named link, the longest journey of the tests in its recorded form,
the longest journey a link can carry (about 3,000 keys, just under 4,096 characters) and the
garbled link (presses the splash drops); then links refused midway through their replay, from
the navigation to the splash with the sentence.
Usage: /usr/bin/python3 bench/platform/link_replay_time.py [RUNS]
(after ./test or scripts/build-web.sh has built build/web/)"""

import os
import statistics
import sys
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
import browser_page  # noqa: E402
import link_mutations  # noqa: E402

LINKS = [
    ("the splash alone", ""),
    ("a named link: a starred Spirit's list", "#tablet=water&square=10,4&list=spirit"),
    ("the longest journey of the tests (tablets by click)",
     "#v1.AQ0cAQAScwLE9AIDAQAScwIM9QIDAQAScwJU9QIDAQAScwKk9QID"),
    ("the longest journey a link carries (3,069 keys)", "#v1." + "eHh4" * 1023),
    ("the garbled link (750 presses the splash drops)", link_mutations.GARBLED),
]

# Links refused only once their replay has begun: the page starts again at the splash and says
# why. Timed from the navigation to the sentence on the status line over the splash's frame.
REFUSED_MIDWAY = [
    ("a key at step 3 that is never taken", "#v1.AQ0cAkAhA3g"),
    ("3,000 keys, then one that is never taken", "#v1." + "eHh4" * 1000 + "AkAhA3g"),
    ("a journey that ends the program", "#v1.AQ0cAQASZQ"),
]

ANSWERED = """
const mark = performance.getEntriesByName('veldran-first-frame')[0];
return mark !== undefined &&
    document.getElementById('status').textContent.startsWith('The link was not followed');
"""

FIRST_FRAME = """
const mark = performance.getEntriesByName('veldran-first-frame')[0];
return mark ? mark.startTime : null;
"""


def first_frame_ms(driver, url):
    driver.get("about:blank")
    driver.get(url)
    deadline = time.monotonic() + 60
    while True:
        ms = driver.execute_script(FIRST_FRAME)
        if ms is not None:
            return ms
        if time.monotonic() > deadline:
            raise SystemExit("no first frame at " + url)
        time.sleep(0.02)


def refusal_ms(driver, url):
    driver.get("about:blank")
    start = time.monotonic()
    driver.get(url)
    deadline = start + 60
    while not driver.execute_script(ANSWERED):
        if time.monotonic() > deadline:
            raise SystemExit("no refusal at " + url[:80])
        time.sleep(0.01)
    return 1000 * (time.monotonic() - start)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    server = browser_page.Server(os.path.join(root, "build", "web"))
    driver = browser_page.open_browser()
    try:
        first_frame_ms(driver, server.url)  # the caches warm
        for what, fragment in LINKS:
            times = [first_frame_ms(driver, server.url + fragment) for _ in range(runs)]
            print("%-58s first frame after %6.1f ms (median of %d; %d characters)"
                  % (what, statistics.median(times), runs, len(fragment)))
        for what, fragment in REFUSED_MIDWAY:
            times = [refusal_ms(driver, server.url + fragment) for _ in range(runs)]
            print("%-58s refused at the splash %6.1f ms after the navigation (median of %d)"
                  % (what, statistics.median(times), runs))
    finally:
        driver.quit()
        server.close()


if __name__ == "__main__":
    main()

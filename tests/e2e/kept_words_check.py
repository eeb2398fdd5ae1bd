# SPDX-License-Identifier: MIT
"""The atlas's kept words on the web page, in headless Chromium, the page and its atlas served
from one origin:

- with words kept in the atlas, the page's #text= and #number= links for a kept word show it
  among the program's own lines, its meaning marked as the student's; a word that breaks a line
  rule is not there;
- with none kept, the page's address and the dictionary are the shipped ones;
- the rule for recorded journeys: a journey made with kept words carries their mark (the
  address's ?kept=, the tab's storage); the tab's journey comes back after a reload while the
  kept words stay, and is refused with a sentence once they have changed; a recorded link made
  with other kept words, or with kept words on a page that has none, is refused the same way,
  one made with the same words is followed, and one made without kept words runs without them;
- a word kept in the atlas's tab shows the page's "Restart into them" notice.
Usage: /usr/bin/python3 kept_words_check.py WEB_DIR"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_page  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SCREEN_TEXT = "return document.getElementById('screen-rows').textContent"
STATUS = "return document.getElementById('status').textContent"
REFUSED = "The recorded journey was not followed: "

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def keep(driver, url, words):
    """Keeps `words` ((word, note) pairs) in the atlas beside the page, and only those."""
    driver.get(url + "atlas/kept.html")
    driver.execute_script("localStorage.clear(); for (const [w, n] of arguments[0]) "
                          "atlasStudy.keep(w, n);", words)


def open_page(driver, url, address):
    driver.get("about:blank")
    page = browser_page.Page(driver, url + address)
    page.wait_for("return performance.getEntriesByName('veldran-first-frame').length > 0",
                  "the page at %r shows no screen" % address)
    return page


def shows(page, text, what, timeout_s=browser_page.WAIT_S):
    deadline = time.monotonic() + timeout_s
    while text not in page.script(SCREEN_TEXT):
        if time.monotonic() > deadline:
            fail("%s: the screen does not show %r" % (what, text))
            return
        time.sleep(0.05)


def check_searches(driver, url):
    keep(driver, url, [("ZAZAZ", "a word of mine"), ("ZAZAZ7", "a digit in it")])
    value = driver.execute_script("return atlasStudy.valueOf('ZAZAZ')")
    page = open_page(driver, url, "#text=ZAZAZ")
    shows(page, "ZAZAZ", "#text=ZAZAZ")
    shows(page, "* A WORD OF MINE", "#text=ZAZAZ")
    if "ZAZAZ7" in page.script(SCREEN_TEXT):
        fail("#text=ZAZAZ: the word that breaks a line rule is in the program's dictionary")
    if "kept=" not in page.script("return location.search"):
        fail("with kept words the page's address carries no mark")
    page = open_page(driver, url, "#number=%d" % value)
    shows(page, "ZAZAZ", "#number=%d" % value)
    # With none kept: the shipped dictionary and the address as it was.
    keep(driver, url, [])
    page = open_page(driver, url, "#text=ZAZAZ")
    time.sleep(0.5)
    if "A WORD OF MINE" in page.script(SCREEN_TEXT):
        fail("with no kept word the program still finds ZAZAZ")
    if page.script("return location.search") != "":
        fail("with no kept word the address is %r" % page.script("return location.search"))


def journey_code(page):
    page.wait_for("return !!sessionStorage.getItem('veldran-journey')",
                  "the page kept no journey")
    return page.script("return sessionStorage.getItem('veldran-journey')")


def check_recorded(driver, url):
    keep(driver, url, [("ZAZAZ", "a word of mine")])
    page = open_page(driver, url, "")
    page.keys(Keys.ENTER)
    time.sleep(0.5)
    code = journey_code(page)
    search = page.script("return location.search")
    screen = page.script(SCREEN_TEXT)
    # A reload with the same kept words comes back to the screen.
    driver.refresh()
    page.wait_for("return performance.getEntriesByName('veldran-first-frame').length > 0",
                  "no screen after a reload")
    time.sleep(0.5)
    if page.script(STATUS).startswith(REFUSED) or page.script(SCREEN_TEXT) != screen:
        fail("a reload with the same kept words: %r" % page.script(STATUS))
    # A word kept in the atlas's tab: the notice, then the restart refuses the old journey.
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    driver.get(url + "atlas/kept.html")
    driver.execute_script("atlasStudy.keep('ZOZOZ', 'another')")
    driver.close()
    driver.switch_to.window(first)
    page.wait_for("return !document.getElementById('kept-notice').hidden",
                  "a word kept in another tab shows no notice")
    driver.find_element("id", "kept-restart").click()
    page.wait_for("return document.getElementById('status').textContent.startsWith(%r)"
                  % REFUSED, "the restart into other kept words follows the old journey")
    # A recorded link: followed with the same kept words, refused with others or none.
    for kept, followed in (([("ZAZAZ", "a word of mine")], True),
                           ([("ZAZAZ", "another note")], False), ([], False)):
        keep(driver, url, kept)
        page = open_page(driver, url, search + "#" + code)
        time.sleep(0.5)
        refused = page.script(STATUS).startswith(REFUSED)
        if refused == followed:
            fail("the recorded link made with ZAZAZ, opened with %s: %r"
                 % (kept, page.script(STATUS)))
    # A journey made without kept words runs without them, on a page that has some.
    keep(driver, url, [])
    page = open_page(driver, url, "")
    page.keys(Keys.ENTER)
    time.sleep(0.5)
    code = journey_code(page)
    screen = page.script(SCREEN_TEXT)
    keep(driver, url, [("ZAZAZ", "a word of mine")])
    page = open_page(driver, url, "#" + code)
    time.sleep(0.5)
    if not page.script(STATUS).startswith("This recorded journey was made without kept words") \
            or page.script(SCREEN_TEXT) != screen or page.script("return location.search"):
        fail("a journey made without kept words, on a page with some: %r"
             % page.script(STATUS))
    keep(driver, url, [])


def main():
    web_dir = os.path.abspath(sys.argv[1])
    server = browser_page.Server(web_dir)
    driver = browser_page.open_browser(1000, 800)
    try:
        check_searches(driver, server.url)
        check_recorded(driver, server.url)
    finally:
        driver.quit()
        server.close()
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("the kept words reach the program's searches, and recorded journeys keep their rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())

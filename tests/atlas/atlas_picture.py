#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The README's picture of the atlas: the FIRE tablet's page in headless Chromium at 1400x860,
the Spirit psTa of AIR of FIRE chosen with the keyboard, its squares outlined on the picture.
Usage: atlas_picture.py ATLAS_DIR PNG    (run with /usr/bin/python3, as browser_check.py)"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from browser_page import open_browser  # noqa: E402

ROW = "fire-air-spirit-4-2"


def main():
    atlas_dir, png = os.path.abspath(sys.argv[1]), sys.argv[2]
    driver = open_browser(1400, 860)
    try:
        driver.get("file://" + os.path.join(atlas_dir, "fire.html") + "#" + ROW)
        driver.execute_script(
            "const row = document.getElementById(arguments[0]);"
            "row.scrollIntoView({block: 'center'}); row.focus({preventScroll: true});", ROW)
        driver.save_screenshot(png)
    finally:
        driver.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main())

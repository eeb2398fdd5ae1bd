# SPDX-License-Identifier: MIT
"""Measures veldran's web page in headless Chromium: the load time from navigation to the first
frame (the splash), and the CPU that the browser's renderer process uses while the program waits
at the main screen, over a quiet interval, beside the same figure for a blank page.
Usage: /usr/bin/python3 bench/platform/page_idle_cpu.py [SECONDS]
(after ./test or scripts/build-web.sh has built build/web/)"""

import os
import statistics
import sys
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
import browser_page  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

HZ = os.sysconf("SC_CLK_TCK")


def children_of(pid):
    """Every process descended from `pid`, with its command line."""
    parents, commands = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                commands[int(entry)] = f.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        parents[int(entry)] = int(stat[stat.rindex(")") + 2:].split()[1])
    found, frontier = [], [pid]
    while frontier:
        parent = frontier.pop()
        for child, p in parents.items():
            if p == parent:
                found.append(child)
                frontier.append(child)
    return {p: commands.get(p, "") for p in found}


def cpu_ticks(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime + stime
    except OSError:
        return 0


def idle_cpu(driver, seconds):
    """CPU percent of the renderer processes and of the whole browser over `seconds`."""
    processes = children_of(driver.service.process.pid)
    renderers = [p for p, cmd in processes.items() if "--type=renderer" in cmd]
    before = {p: cpu_ticks(p) for p in processes}
    time.sleep(seconds)
    # A process that ended meanwhile counts nothing.
    used = {p: max(0, cpu_ticks(p) - before[p]) for p in processes}
    percent = lambda ticks: ticks * 100.0 / HZ / seconds
    return percent(sum(used[p] for p in renderers)), percent(sum(used.values()))


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    server = browser_page.Server(os.path.join(root, "build", "web"))
    driver = browser_page.open_browser()
    try:
        loads = []
        for _ in range(5):
            page = browser_page.Page(driver, server.url)
            page.wait_for("return performance.getEntriesByName('veldran-first-frame').length > 0",
                          "no first frame")
            loads.append(page.script(
                "return performance.getEntriesByName('veldran-first-frame')[0].startTime"))
        print("load to the splash: first %.0f ms, median of %d loads %.0f ms"
              % (loads[0], len(loads), statistics.median(loads)))

        page.keys(Keys.ENTER)  # past the splash, into the main loop
        time.sleep(1)
        renderer, browser = idle_cpu(driver, seconds)
        print("veldran's page idle at the main screen: renderer %.2f%%, whole browser %.2f%% "
              "of a core over %g s" % (renderer, browser, seconds))

        driver.get("data:text/html,<title>blank</title>")
        time.sleep(1)
        renderer, browser = idle_cpu(driver, seconds)
        print("a blank page for comparison: renderer %.2f%%, whole browser %.2f%% over %g s"
              % (renderer, browser, seconds))
    finally:
        driver.quit()
        server.close()


if __name__ == "__main__":
    main()

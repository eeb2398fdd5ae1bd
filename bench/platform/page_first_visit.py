# SPDX-License-Identifier: MIT
"""Measures a first visit to veldran's web page over a slow link: a local server that sends gzip
as a static host does, and headless Chromium throttled to one slow 4G link (562.5 ms a round
trip, 1,475 kbit/s down, 675 kbit/s up) with its CPU four times slower. Prints the bytes on the
wire before the first frame, the time to it beside the least the link allows for those bytes (two
round trips and the bytes at its rate), the requests of the whole visit by file (the
service worker's included: each file's body comes once, a second request is a 304), and whether
the page says that a new build is ready after one.
Usage: /usr/bin/python3 bench/platform/page_first_visit.py [WEB_DIR]
(after ./test or scripts/build-web.sh has built build/web/)"""

import collections
import email.utils
import gzip
import http.server
import mimetypes
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
import browser_page  # noqa: E402

LINK = {"offline": False, "latency": 562.5, "downloadThroughput": 1475 * 1000 / 8,
        "uploadThroughput": 675 * 1000 / 8}
CPU_SLOWDOWN = 4
# What a first visit is meant to stay within over that link.
GOAL_S = 3.0
GOAL_BYTES = 160 * 1024
TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".tsv": "text/tab-separated-values"}


class GzipServer:
    """Serves `folder` on 127.0.0.1 as a static host does: gzip for all but pictures,
    Last-Modified and a 304 for a request that names it. Counts each path's responses."""

    def __init__(self, folder):
        self.folder = folder
        self.responses = collections.defaultdict(list)
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_GET(self):
                path = self.path.split("?")[0]
                name = path.lstrip("/") or "index.html"
                if name.endswith("/"):
                    name += "index.html"
                file = os.path.realpath(os.path.join(server.folder, name))
                if not file.startswith(os.path.realpath(server.folder) + os.sep) or \
                        not os.path.isfile(file):
                    server.responses[path].append(404)
                    self.send_response(404)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                stamp = int(os.stat(file).st_mtime)
                since = self.headers.get("If-Modified-Since")
                if since and email.utils.parsedate_to_datetime(since).timestamp() >= stamp:
                    server.responses[path].append(304)
                    self.send_response(304)
                    self.end_headers()
                    return
                with open(file, "rb") as f:
                    body = f.read()
                kind = TYPES.get(os.path.splitext(file)[1]) or \
                    mimetypes.guess_type(file)[0] or "application/octet-stream"
                self.send_response(200)
                self.send_header("Content-Type", kind)
                if not kind.startswith("image/") and "gzip" in self.headers.get(
                        "Accept-Encoding", ""):
                    body = gzip.compress(body, 9)
                    self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Last-Modified", email.utils.formatdate(stamp, usegmt=True))
                self.end_headers()
                self.wfile.write(body)
                server.responses[path].append(200)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


FIRST_FRAME = """
const mark = performance.getEntriesByName('veldran-first-frame')[0];
if (!mark) return null;
const entries = performance.getEntriesByType('navigation').concat(
    performance.getEntriesByType('resource'));
let bytes = 0;
for (const e of entries) if (e.responseEnd <= mark.startTime) bytes += e.transferSize;
return [mark.startTime, bytes];
"""


def visit(driver, url):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", LINK)
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
    page = browser_page.Page(driver, url)
    deadline = time.monotonic() + 120
    while (figures := page.script(FIRST_FRAME)) is None:
        if time.monotonic() > deadline:
            raise SystemExit("no first frame within 120 s")
        time.sleep(0.05)
    return page, figures


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    web = sys.argv[1] if len(sys.argv) == 2 else os.path.join(root, "build", "web")
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, "web")
        shutil.copytree(web, copy)
        server = GzipServer(copy)
        driver = browser_page.open_browser(390, 844, mobile=True)
        try:
            page, (first_ms, first_bytes) = visit(driver, server.url)
            # What the link alone allows for those bytes: two round trips (the page, then the
            # files it names) and the bytes at the link's rate.
            floor_s = 2 * LINK["latency"] / 1000 + first_bytes / LINK["downloadThroughput"]
            print("first frame: %.2f s after the navigation (the link's own limit for its bytes: "
                  "%.2f s), %d bytes on the wire before it; the goals: %.1f s and %d bytes"
                  % (first_ms / 1000, floor_s, first_bytes, GOAL_S, GOAL_BYTES))
            page.wait_for("return navigator.serviceWorker.controller !== null",
                          "no service worker took the page", timeout_s=120)
            # The worker keeps the atlas after the program's files; give it the time to.
            page.wait_for("return caches.keys().then((k) => k.length > 0)", "no cache",
                          timeout_s=60)
            time.sleep(5)
            bodies = sum(codes.count(200) for codes in server.responses.values())
            twice = sorted(path for path, codes in server.responses.items()
                           if codes.count(200) > 1)
            print("the whole visit: %d requests, %d of them with a body; files whose body came "
                  "twice: %s" % (sum(map(len, server.responses.values())), bodies,
                                 ", ".join(twice) or "none"))
            for path in sorted(server.responses):
                print("  %-28s %s" % (path, " ".join(map(str, server.responses[path]))))
            # A new build: a file changes, and the worker's list with it.
            with open(os.path.join(copy, "picture-texts.tsv"), "a") as f:
                f.write("# a new build\n")
            subprocess.run([os.path.join(root, "scripts", "write-service-worker.sh"), copy],
                           check=True)
            time.sleep(1.1)  # a new Last-Modified second
            start = time.monotonic()
            page = browser_page.Page(driver, server.url)
            page.wait_for("return !document.getElementById('update').hidden",
                          "the page does not say that a new build is ready", timeout_s=120)
            print("after a new build: \"%s\" shows %.2f s after the navigation"
                  % (" ".join(page.script("return document.getElementById('update')"
                                          ".textContent").split()), time.monotonic() - start))
        finally:
            driver.quit()
            server.close()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""veldran's page as a user hosts it: the tarball that scripts/build-web.sh writes, unpacked
under /veldran/ of a local static server, in headless Chromium.

- The tarball holds the page's files in one folder, with HOSTING.md.
- The desktop journey of the browser check passes at /veldran/ and at /veldran (the server
  redirects to the folder), and every request the page and its worker make stays under
  /veldran/.
- After one visit the page opens at /veldran/ with the network gone, and the browser finds it
  installable there.
- A copy of another build at /old/ of the same server, opened after it, leaves the page at
  /veldran/ opening offline.
- The same files at the root of a server still pass the journey.
- HOSTING.md's nginx recipe, word for word, in Debian's nginx: /veldran redirects to /veldran/
  with a 301, every file comes with Cache-Control: no-cache and its type, and after one visit
  both /veldran/ and /veldran open with the network gone.

Usage: /usr/bin/python3 hosting_check.py TARBALL RUN_DIR VELDRAN_HEADLESS"""

import http.client
import os
import shutil
import socket
import subprocess
import sys
import tarfile
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_check  # noqa: E402
import browser_page  # noqa: E402
from selenium.common.exceptions import JavascriptException  # noqa: E402

WRITE_SERVICE_WORKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "scripts", "write-service-worker.sh")


def unpack(tarball, into):
    """The tarball's one folder, unpacked into `into`; checks what it holds."""
    with tarfile.open(tarball) as archive:
        tops = {name.split("/")[0] for name in archive.getnames()}
    if len(tops) != 1:
        raise AssertionError("the tarball holds %s, not one folder" % sorted(tops))
    os.makedirs(into)
    subprocess.run(["tar", "-xzf", os.path.abspath(tarball), "-C", into], check=True)
    top = os.path.join(into, tops.pop())
    for name in ("HOSTING.md", "index.html", "page.js", "screen_link.js", "sw.js", "veldran.js",
                 "veldran.wasm", "veldran.data", "manifest.webmanifest"):
        if not os.path.isfile(os.path.join(top, name)):
            raise AssertionError("the tarball has no %s" % name)
    with open(os.path.join(top, "HOSTING.md"), encoding="utf-8") as f:
        hosting = f.read()
    for words in ("application/wasm", "HTTPS", "Cache-Control"):
        if words not in hosting:
            raise AssertionError("HOSTING.md does not mention %s" % words)
    return top


def offline_visit(driver, url, frame, what):
    """The page at `url` opens and shows `frame` with the browser offline."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    try:
        page = browser_page.Page(driver, url)
        try:
            page.wait_for_frame(frame, what)
        except JavascriptException as e:
            raise AssertionError("%s: the page did not open (%s)" % (what, e.msg)) from e
    finally:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def visit_until_kept(driver, url, frame, what):
    page = browser_page.Page(driver, url)
    page.wait_for_frame(frame, what)
    page.wait_for("return navigator.serviceWorker.controller !== null",
                  what + ": no service worker controls the page")
    # The worker takes control once every file is kept.
    time.sleep(0.5)


def under_a_path(driver, site, frames):
    requests = []
    # As HOSTING.md asks of a host: then only the service worker can open the page offline.
    server = browser_page.Server(site, requests, {"Cache-Control": "no-cache"})
    try:
        for path in ("veldran/", "veldran"):
            del requests[:]
            browser_check.journey(driver, server.url + path, frames)
            if not driver.current_url.endswith("/veldran/"):
                raise AssertionError("/%s ended at %s" % (path, driver.current_url))
            outside = [r for r in requests if not r.startswith("/veldran/") and r != "/veldran"]
            if outside:
                raise AssertionError("/%s: requests outside /veldran/: %s" % (path, outside))
            print("the journey at /%s passed, every request under /veldran/" % path)

        errors = browser_check.installability_errors(driver, server.url + "veldran/")
        if errors:
            raise AssertionError("the page at /veldran/ is not installable: %s" % errors)
        print("the page at /veldran/ is installable")

        visit_until_kept(driver, server.url + "veldran/", frames["splash"], "/veldran/")
        # Another build of the page under another path of the same site, opened afterwards.
        old = os.path.join(site, "old")
        shutil.copytree(os.path.join(site, "veldran"), old)
        with open(os.path.join(old, "picture-texts.tsv"), "a", encoding="utf-8") as f:
            f.write("# another build\n")
        subprocess.run([WRITE_SERVICE_WORKER, old], check=True)
        visit_until_kept(driver, server.url + "old/", frames["splash"], "/old/")
    finally:
        server.close()
    offline_visit(driver, server.url + "veldran/", frames["splash"], "/veldran/ offline")
    offline_visit(driver, server.url + "old/", frames["splash"], "/old/ offline")
    print("the pages at /veldran/ and /old/ open offline after one visit each")


NGINX = "/usr/sbin/nginx"
NGINX_CONF = """daemon off;
master_process off;
pid {work}/nginx.pid;
error_log {work}/error.log;
events {{}}
http {{
    include /etc/nginx/mime.types;
    access_log {work}/access.log;
    client_body_temp_path {work}/temp;
    proxy_temp_path {work}/temp;
    fastcgi_temp_path {work}/temp;
    uwsgi_temp_path {work}/temp;
    scgi_temp_path {work}/temp;
    server {{
        listen 127.0.0.1:{port};
        root {site};
{recipe}
    }}
}}
"""
TYPES = {".wasm": ["application/wasm"], ".webmanifest": ["application/manifest+json"],
         ".js": ["application/javascript", "text/javascript"], ".html": ["text/html"]}


def nginx_recipe(hosting):
    """The indented lines of HOSTING.md that follow its paragraph on nginx."""
    lines = hosting.splitlines()
    at = next(i for i, line in enumerate(lines) if line.startswith("nginx"))
    block = []
    for line in lines[at + 1:]:
        if line.startswith("    "):
            block.append(line)
        elif line.strip() and block:
            break
        elif block:
            block.append(line)
    if not block:
        raise AssertionError("HOSTING.md has no nginx recipe")
    return "\n".join("    " + line for line in block).rstrip()


class Nginx:
    """Debian's nginx as one process of this user's, serving `site` with `recipe` in its server
    block, on a free loopback port."""

    def __init__(self, site, work, recipe):
        if not os.access(NGINX, os.X_OK):
            raise AssertionError("no %s (Debian's nginx, which ./test installs)" % NGINX)
        os.makedirs(os.path.join(work, "temp"))
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        conf = os.path.join(work, "nginx.conf")
        with open(conf, "w", encoding="utf-8") as f:
            f.write(NGINX_CONF.format(work=work, port=self.port, site=site, recipe=recipe))
        self.error_log = os.path.join(work, "error.log")
        self.process = subprocess.Popen([NGINX, "-c", conf, "-e", self.error_log],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.url = "http://127.0.0.1:%d/" % self.port
        deadline = time.monotonic() + browser_page.WAIT_S
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.port), 1).close()
                return
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.close()
                    with open(self.error_log, encoding="utf-8", errors="replace") as f:
                        raise AssertionError("nginx did not start: " + f.read()[-500:])
                time.sleep(0.1)

    def head(self, path):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=browser_page.WAIT_S)
        try:
            connection.request("HEAD", path)
            response = connection.getresponse()
            return response.status, dict(response.getheaders())
        finally:
            connection.close()

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=browser_page.WAIT_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def under_nginx(site, work, frames):
    with open(os.path.join(site, "veldran", "HOSTING.md"), encoding="utf-8") as f:
        recipe = nginx_recipe(f.read())
    server = Nginx(site, work, recipe)
    driver = browser_page.open_browser()
    try:
        status, headers = server.head("/veldran")
        if status != 301 or not headers.get("Location", "").endswith("/veldran/"):
            raise AssertionError("nginx: /veldran answers %d, Location %r, not a 301 to /veldran/"
                                 % (status, headers.get("Location")))
        folder = os.path.join(site, "veldran")
        for root, _, names in os.walk(folder):
            for name in names:
                path = "/veldran/" + os.path.relpath(os.path.join(root, name), folder)
                status, headers = server.head(path)
                kind = headers.get("Content-Type", "").split(";")[0]
                wanted = TYPES.get(os.path.splitext(name)[1])
                if status != 200 or headers.get("Cache-Control") != "no-cache" or \
                        (wanted and kind not in wanted):
                    raise AssertionError("nginx: %s answers %d, %s, Cache-Control %r"
                                         % (path, status, kind, headers.get("Cache-Control")))
        print("nginx: /veldran is a 301 to /veldran/; every file has its type and no-cache")
        visit_until_kept(driver, server.url + "veldran", frames["splash"], "nginx /veldran")
        offline_visit(driver, server.url + "veldran/", frames["splash"], "nginx /veldran/ offline")
        offline_visit(driver, server.url + "veldran", frames["splash"], "nginx /veldran offline")
        print("nginx: /veldran/ and /veldran open offline after one visit")
    finally:
        driver.quit()
        server.close()


def at_the_root(driver, folder, frames):
    server = browser_page.Server(folder)
    try:
        browser_check.journey(driver, server.url, frames)
    finally:
        server.close()
    print("the journey at the root passed")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    tarball, run_dir, headless = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        frames = browser_check.headless_frames(run_dir, os.path.abspath(headless), work)
        site = os.path.join(work, "site")
        os.mkdir(site)
        top = unpack(tarball, os.path.join(work, "unpacked"))
        shutil.copytree(top, os.path.join(site, "veldran"))
        driver = browser_page.open_browser()
        try:
            under_a_path(driver, site, frames)
        finally:
            driver.quit()
        # A fresh browser, which has kept nothing.
        driver = browser_page.open_browser()
        try:
            at_the_root(driver, top, frames)
        finally:
            driver.quit()
        nginx_site = os.path.join(work, "nginx-site")
        os.mkdir(nginx_site)
        shutil.copytree(top, os.path.join(nginx_site, "veldran"))
        under_nginx(nginx_site, os.path.join(work, "nginx"), frames)
    print("hosting check passed")


if __name__ == "__main__":
    main()

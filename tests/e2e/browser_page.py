# SPDX-License-Identifier: MIT
"""veldran's web page in headless Chromium: serves a built page folder on a loopback port, opens
it through chromedriver and reads the canvas back. Shared by the browser check and the page
benchmark. Needs Debian's chromium, chromium-driver and python3-selenium (run with
/usr/bin/python3)."""

import base64
import functools
import http.server
import os
import struct
import sys
import threading
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen_layout  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402

WIDTH, HEIGHT = 640, 350

# The canvas's pixels as base64 RGB, line 0 first.
_READ_CANVAS = """
const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
const rgb = new Uint8Array(640 * 350 * 3);
for (let i = 0, j = 0; i < data.length; i += 4, j += 3) {
  rgb[j] = data[i]; rgb[j + 1] = data[i + 1]; rgb[j + 2] = data[i + 2];
}
let text = '';
for (let i = 0; i < rgb.length; i += 8192) text += String.fromCharCode.apply(null, rgb.subarray(i, i + 8192));
return btoa(text);
"""


# A CRC-32 of the canvas's pixels as RGB, line 0 first: zlib.crc32 of what canvas() reads.
_CANVAS_CRC = """
const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
let table = window.crcTable;
if (!table) {
  table = window.crcTable = new Int32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c;
  }
}
let crc = -1;
for (let i = 0; i < data.length; ++i) {
  if ((i & 3) === 3) continue;
  crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >>> 8);
}
return (crc ^ -1) >>> 0;
"""


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    requests = None  # a list that records each request's path, when one is given
    headers_sent = {}  # sent with every response

    def log_message(self, *args):
        pass

    def end_headers(self):
        for name, value in self.headers_sent.items():
            self.send_header(name, value)
        super().end_headers()

    def log_request(self, code="-", size="-"):
        if self.requests is not None:
            self.requests.append(self.path)


class Server:
    """A static file server for `folder` on 127.0.0.1 at a free port, in a thread of its own;
    the path of each request it answers is appended to `requests` when that is a list, and
    `headers` (a dict) are sent with every response."""

    def __init__(self, folder, requests=None, headers=None):
        handler = functools.partial(
            type("Handler", (_QuietHandler,), {"requests": requests, "headers_sent": headers or {}}),
            directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# How long a check waits for the page to come to a state: generous, there only to stop a hang,
# so that a slow or busy machine, or several browsers side by side, never fails a check.
WAIT_S = 90


def open_browser(width=1400, height=1200, mobile=False):
    """Headless Chromium at a window of `width` x `height`; with `mobile`, in chromedriver's
    mobile emulation at that viewport, with touch events and a phone's user agent."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if mobile:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 2, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 "
                         "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36"})
    else:
        options.add_argument("--window-size=%d,%d" % (width, height))
    # Chromium's sandbox cannot start as root; as any other user it stays on.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def _unfilter(raw, height, stride, bpp):
    """The scanlines of a non-interlaced PNG with their filters undone."""
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(row))
        previous = row
    return rows


def read_png_rgb(path):
    """The pixels of an 8-bit RGB or an indexed PNG (as the headless driver writes its shots),
    as RGB bytes, line 0 first."""
    with open(path, "rb") as f:
        return png_rgb(f.read(), path)


def png_rgb(data, path="PNG"):
    """The pixels of PNG bytes (8-bit RGB or RGBA, or indexed) as RGB bytes, line 0 first."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, palette = 8, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert interlace == 0 and (colour, depth) in (
                (2, 8), (6, 8), (3, 1), (3, 2), (3, 4), (3, 8)), path
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    if colour == 2:
        return b"".join(_unfilter(raw, height, width * 3, 3))
    if colour == 6:
        rgba = b"".join(_unfilter(raw, height, width * 4, 4))
        rgb = bytearray(len(rgba) // 4 * 3)
        for k in range(3):
            rgb[k::3] = rgba[k::4]
        return bytes(rgb)
    out = bytearray()
    per_byte = 8 // depth
    for row in _unfilter(raw, height, (width * depth + 7) // 8, 1):
        for x in range(width):
            index = (row[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
            out += palette[index * 3:index * 3 + 3]
    return bytes(out)


def differing_pixels(a, b):
    return sum(1 for i in range(0, min(len(a), len(b)), 3) if a[i:i + 3] != b[i:i + 3])


class Page:
    """The page open in a browser: input as a person gives it, the canvas as it shows."""

    def screenshot(self):
        """The viewport as it shows, as (width, height, RGB bytes)."""
        png = self.driver.get_screenshot_as_png()
        width, height = struct.unpack(">II", png[16:24])
        return width, height, png_rgb(png)

    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def canvas(self):
        return base64.b64decode(self.script(_READ_CANVAS))

    def wait_for_frame(self, expected, what, timeout_s=WAIT_S):
        """Waits until the canvas shows `expected` (RGB bytes); raises with the difference."""
        deadline = time.monotonic() + timeout_s
        while True:
            shown = self.canvas()
            if shown == expected:
                return
            if time.monotonic() > deadline:
                raise AssertionError("%s: the canvas differs from the headless frame in %d pixels"
                                     % (what, differing_pixels(shown, expected)))
            time.sleep(0.05)

    def canvas_crc(self):
        return self.script(_CANVAS_CRC)

    def wait_for(self, code, what, timeout_s=WAIT_S):
        deadline = time.monotonic() + timeout_s
        while not self.script(code):
            if time.monotonic() > deadline:
                raise AssertionError(what)
            time.sleep(0.05)

    def keys(self, *steps):
        """Each step a key or (modifier, ..., key), pressed in turn on the focused element."""
        chain = ActionChains(self.driver)
        for step in steps:
            if isinstance(step, tuple):
                *modifiers, key = step
                for modifier in modifiers:
                    chain.key_down(modifier)
                chain.send_keys(key)
                for modifier in reversed(modifiers):
                    chain.key_up(modifier)
            else:
                chain.send_keys(step)
        chain.perform()

    def viewport_point(self, x, y):
        """A whole viewport point that the page maps onto frame pixel (x, y)."""
        r = self.script("const r = document.getElementById('screen').getBoundingClientRect();"
                        "return [r.left, r.top, r.width, r.height];")
        left, top, width, height = r
        # The middle of the pixel, nudged to a whole point that still lands on it.
        for dx in (0, 1, -1):
            for dy in (0, 1, -1):
                vx = int(left + (x + 0.5) * width / WIDTH) + dx
                vy = int(top + (y + 0.5) * height / HEIGHT) + dy
                if (int((vx - left) * WIDTH // width) == x and
                        int((vy - top) * HEIGHT // height) == y):
                    return vx, vy
        raise AssertionError("no viewport point maps onto pixel %d,%d" % (x, y))

    def rect(self, element_id):
        return self.script("const r = document.getElementById(arguments[0])"
                           ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height];",
                           element_id)

    def touch(self, vx, vy, hold_s=0):
        """A tap of a finger at viewport point (vx, vy): touch start and end there, `hold_s`
        seconds apart."""
        point = [{"x": vx, "y": vy, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        time.sleep(hold_s)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def frame_to_viewport(self, x, y):
        """The viewport point (not rounded) at the middle of frame pixel (x, y)."""
        left, top, width, height = self.rect("screen")
        return left + (x + 0.5) * width / WIDTH, top + (y + 0.5) * height / HEIGHT

    def fingers(self, kind, *points):
        """A touch event of the fingers at viewport `points`, the first finger's id 1."""
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
            {"x": x, "y": y, "id": i + 1} for i, (x, y) in enumerate(points)]})

    def tap_pixel(self, x, y):
        self.touch(*self.frame_to_viewport(x, y))

    def tap_cell(self, row, col, hold_s=0):
        """A tap on the middle of text cell (row, col) of the screen (the middle of its middle
        pixel)."""
        left, top, width, height = self.rect("screen")
        x, y = screen_layout.load().cell_middle(row, col)
        self.touch(left + (x + 0.5) * width / WIDTH, top + (y + 0.5) * height / HEIGHT, hold_s)

    def tap_element(self, selector):
        r = self.script("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                        "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
        self.touch(*r)

    def click(self, x, y):
        """A left click on frame pixel (x, y): move, press, release."""
        vx, vy = self.viewport_point(x, y)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(vx, vy)
        actions.pointer_action.pointer_down()
        actions.pointer_action.pointer_up()
        actions.perform()

    def console_errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Opens links mutated from recorded ones (tests/e2e/link_mutations.py, a fixed seed) and the
garbled link on every host, and reports whether each host gives each link the same answer as
the headless driver: followed to the same frame, or refused with the same sentence and the
splash. Hosts: the headless driver; a second headless driver (the AddressSanitizer build); the
window under a private Xvfb (frames compared as the window checks compare them); the page in
headless Chromium (the canvas pixel for pixel, the status line). Prints the figures: links
followed and refused, disagreements, and each host's time a link (median and slowest).

Usage: /usr/bin/python3 bench/platform/link_sweep.py [--count N] [--build DIR]
           [--sanitize HEADLESS] [--window] [--page] [--show-differences]
(after the native build in build/, or DIR; --page after scripts/build-web.sh)"""

import argparse
import hashlib
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import link_mutations  # noqa: E402

BUILD = os.path.join(ROOT, "build")
RUN_DIR = HEADLESS = WINDOW = WEB = ""


def use_build(folder):
    """The programs, run directory and page of the build tree `folder` (bin/, run/, web/)."""
    global RUN_DIR, HEADLESS, WINDOW, WEB
    RUN_DIR = os.path.join(folder, "run")
    HEADLESS = os.path.join(folder, "bin", "veldran-headless")
    WINDOW = os.path.join(folder, "bin", "veldran")
    WEB = os.path.join(folder, "web")
PREFIX = "The link was not followed: "


def headless_answer(binary, link, work):
    """(sentence, frame's PNG path, seconds) of `open LINK` on a headless driver."""
    name = hashlib.sha1((binary + link).encode()).hexdigest()[:16]
    script = os.path.join(work, name + ".script")
    with open(script, "w") as f:
        f.write("open %s\nshot %s\n" % (link, name))
    start = time.monotonic()
    result = subprocess.run([binary, script, work], cwd=RUN_DIR, capture_output=True, text=True,
                            timeout=120)
    seconds = time.monotonic() - start
    said = [line.split(": ", 1)[1] for line in result.stderr.splitlines()
            if line.startswith("veldran-headless: ")]
    noise = [line for line in result.stderr.splitlines() if not line.startswith("veldran-headless: ")]
    if noise:
        said.append("(and %d more lines on standard error)" % len(noise))
    return " ".join(said), os.path.join(work, name + ".png"), seconds, result.returncode


class Window:
    """The window under a private Xvfb."""

    def __init__(self, work):
        self.work = work
        display = os.path.join(work, "display")
        with open(display, "w") as out:
            self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0",
                                          "1280x1024x24", "-nolisten", "tcp"], pass_fds=[out.fileno()],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.getsize(display) > 0:
                break
            time.sleep(0.05)
        with open(display) as f:
            self.env = dict(os.environ, DISPLAY=":" + f.read().strip())

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()

    def differing(self, window, expected_png):
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  env=self.env, capture_output=True, text=True).stdout
        size = dict(line.split("=") for line in geometry.split() if "=" in line)
        width, height = int(size["WIDTH"]), int(size["HEIGHT"])
        if 3 * width > 4 * height:
            frame_h, frame_w = height, 4 * height // 3
        else:
            frame_w, frame_h = width, 3 * width // 4
        x, y = (width - frame_w) // 2, (height - frame_h) // 2
        shot = os.path.join(self.work, "window.png")
        small = os.path.join(self.work, "window-640.png")
        subprocess.run(["/usr/bin/import", "-window", window, shot], env=self.env, check=True)
        subprocess.run(["/usr/bin/convert", shot, "-crop", "%dx%d+%d+%d" % (frame_w, frame_h, x, y),
                        "+repage", "-filter", "point", "-resize", "640x350!", small], check=True)
        out = subprocess.run(["/usr/bin/compare", "-metric", "AE", "-fuzz", "15%", small,
                              expected_png, "null:"], capture_output=True, text=True)
        try:
            return int(float(out.stderr.split()[0]))
        except (ValueError, IndexError):
            return 10 ** 6

    def answer(self, link, expected_png):
        """(sentence, whether its first frame is the expected one, seconds)."""
        err = os.path.join(self.work, "window.err")
        start = time.monotonic()
        with open(err, "w") as stderr:
            app = subprocess.Popen([WINDOW, "--open", link], cwd=RUN_DIR, env=self.env,
                                   stderr=stderr)
        try:
            window = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible",
                                     "--name", "^veldran$"], env=self.env, capture_output=True,
                                    text=True).stdout.split()
            seconds = time.monotonic() - start
            same = False
            if window:
                subprocess.run(["xdotool", "mousemove", "--window", window[0], "1", "1"],
                               env=self.env)
                for _ in range(10):
                    time.sleep(0.3)
                    if self.differing(window[0], expected_png) < 500:
                        same = True
                        break
        finally:
            app.terminate()
            app.wait()
        with open(err) as f:
            said = " ".join(line.split(": ", 1)[1] for line in f.read().splitlines()
                            if line.startswith("veldran: "))
        return said, same, seconds


class Page:
    def __init__(self):
        import browser_page
        self.browser_page = browser_page
        self.server = browser_page.Server(WEB)
        self.driver = browser_page.open_browser()

    def close(self):
        self.driver.quit()
        self.server.close()

    def answer(self, link, expected_png, sentence):
        """(sentence shown, whether the canvas shows the frame, seconds until both showed)."""
        expected = self.browser_page.read_png_rgb(expected_png)
        self.driver.get("about:blank")
        start = time.monotonic()
        page = self.browser_page.Page(self.driver, self.server.url + link)
        status = "return document.getElementById('status').textContent"
        deadline = start + 60
        while True:
            shown = page.script(status)
            said = shown if shown.startswith(PREFIX) else ""
            same = page.canvas() == expected
            if (same and said == sentence) or time.monotonic() > deadline:
                return said, same, time.monotonic() - start
            time.sleep(0.02)


def figures(name, times):
    if not times:
        return
    print("%-28s %4d links: median %7.1f ms, slowest %7.1f ms a link"
          % (name, len(times), 1000 * statistics.median(times), 1000 * max(times)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--build", default=BUILD)
    parser.add_argument("--sanitize")
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--page", action="store_true")
    parser.add_argument("--show-differences", action="store_true")
    args = parser.parse_args()
    use_build(os.path.abspath(args.build))
    # Ended from outside, the sweep still closes its display and browser.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if args.sanitize:
        args.sanitize = os.path.abspath(args.sanitize)
    links = [("the garbled link", link_mutations.GARBLED)]
    links += link_mutations.mutated_links(args.count - 1)
    hosts = {"headless": [], "sanitize": [], "window": [], "page": []}
    refused = ended = disagreements = 0
    sentences = {}
    with tempfile.TemporaryDirectory() as work:
        window = Window(work) if args.window else None
        page = Page() if args.page else None
        with open(headless_answer(HEADLESS, "#v1.", work)[1], "rb") as f:
            splash = f.read()  # an empty journey: the splash
        try:
            for name, link in links:
                sentence, png, seconds, status = headless_answer(HEADLESS, link, work)
                hosts["headless"].append(seconds)
                if sentence:
                    refused += 1
                    key = sentence.split(":", 1)[1].split(" step ")[0]
                    sentences[key] = sentences.get(key, 0) + 1
                    ended += "ends the program" in sentence
                with open(png, "rb") as f:
                    frame = f.read()
                answers = {}
                if args.sanitize:
                    s_sentence, s_png, s_seconds, _ = headless_answer(args.sanitize, link, work)
                    hosts["sanitize"].append(s_seconds)
                    with open(s_png, "rb") as f:
                        answers["sanitize"] = (s_sentence, f.read() == frame)
                if window:
                    w_sentence, w_same, w_seconds = window.answer(link, png)
                    hosts["window"].append(w_seconds)
                    answers["window"] = (w_sentence, w_same)
                if page:
                    p_sentence, p_same, p_seconds = page.answer(link, png, sentence)
                    hosts["page"].append(p_seconds)
                    answers["page"] = (p_sentence, p_same)
                for host, (said, same) in answers.items():
                    if said != sentence or not same:
                        disagreements += 1
                        print("%s: %s %s: %s, %s; the headless driver: %r"
                              % (host, name, link[:80], repr(said),
                                 "same frame" if same else "ANOTHER FRAME", sentence))
                if sentence and frame != splash:
                    print("%s: refused but not at the splash" % name)
                    disagreements += 1
                if args.show_differences:
                    print(name, link, repr(sentence))
        finally:
            if window:
                window.close()
            if page:
                page.close()
    print("%d links: %d followed, %d refused (%d ending the program); %d disagreements"
          % (len(links), len(links) - refused, refused, ended, disagreements))
    for key, count in sorted(sentences.items(), key=lambda kv: -kv[1]):
        print("  %5d refused:%s" % (count, key))
    for host, times in hosts.items():
        figures(host, times)
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main())

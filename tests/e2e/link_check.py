#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Links on the headless driver, beside the journeys that open named links (journeys/link_*):

- bad links: each starts veldran at the splash, replays nothing of itself, and the driver says
  the link's sentence on standard error; among them links mutated from recorded ones, each with
  the sentence it gets on every host and build (link_mutations.SAMPLE);
- the sample's other links, and the garbled link, followed with nothing said;
- recorded links: every journey of the tests and of the user's guide is run, the link to its
  last screen taken as the page's control gives it (the driver's `link` step), and that link
  opened again from a fresh start must give the same frame, pixel for pixel. Each link's length
  is printed.

Usage: link_check.py VELDRAN_HEADLESS RUN_DIR REPO_DIR
"""
import base64
import os
import pathlib
import re
import subprocess
import sys
import tempfile

HEADLESS = str(pathlib.Path(sys.argv[1]).resolve())
RUN_DIR, REPO = pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]).resolve()
ENDS_PROGRAM = "v1.AQ0cAQASZQ"  # Enter, Alt+E, "e": Exit program
PREFIX = "The link was not followed: "
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import link_mutations  # noqa: E402

BAD_LINKS = [
    ("garbage", "#garbage", "it cannot be read."),
    ("unknown version", "#v2.AQ0c", "it was made by a version of veldran that this one does not know."),
    ("over-long", "#v1." + "AQ0c" * 1024, "it is longer than 4,096 characters."),
    ("no tablet wind", "#tablet=wind", "there is no tablet wind."),
    ("square 14,1", "#tablet=water&square=14,1",
     "WATER has no square 14,1: its rows count 1 to 13 and its columns 1 to 12."),
    ("list with no star", "#tablet=water&square=3,4&list=kerub",
     "the Kerub of square 3,4 of WATER has no star: it has no other spelling."),
    ("word over the field", "#analyze=" + "A" * 30,
     "its word is longer than the 29 characters of the word field."),
    ("ends the program", "#" + ENDS_PROGRAM, "its journey ends the program."),
    ("markup", "#<script>alert(1)</script>", "it cannot be read."),
    ("markup in a name", "#tablet=%3Cb%3Ewater%3C%2Fb%3E", "it names no tablet."),
    ("a square that is not a spirit square", "#square=7,3&tablet=water",
     "square 7,3 of WATER is not a spirit square, so it has no Spirit."),
    ("a key the program does not take", "#v1.AQ0cAkAhA3g",
     "the key of step 3 of its journey is not taken where it comes."),
] + [("mutation " + link[4:20], link, reason) for link, reason in link_mutations.SAMPLE if reason]


def recorded_steps(code):
    """How many steps the recorded form after "v1." carries: a typed character is one byte,
    every other step a tag and the bytes its tag says."""
    data = base64.urlsafe_b64decode(code + "=" * (-len(code) % 4))
    steps = at = 0
    while at < len(data):
        at += {0x01: 3, 0x02: 4, 0x04: 4}.get(data[at], 1)
        steps += 1
    return steps


def run(script_text, out):
    script = out / "check.script"
    script.write_text(script_text)
    return subprocess.run([HEADLESS, str(script), str(out)], cwd=RUN_DIR, capture_output=True,
                          text=True, timeout=60)


def journeys():
    """The journeys of the tests and the guide that run on the shipped data and keep running."""
    scripts = sorted((REPO / "tests/e2e/journeys").glob("*.script"))
    scripts += sorted((REPO / "docs/guide").glob("*.script"))
    for script in scripts:
        text = script.read_text()
        if re.search(r"^# (without|edit): ", text, re.M):
            continue  # made for other data files
        if re.search(r"^# status: *(?!124)\d", text, re.M):
            continue  # ends the program: no screen to link to
        if re.search(r"^open ", text, re.M):
            continue  # opens a link already
        yield script, text


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        splash_dir = tmp / "splash"
        splash_dir.mkdir()
        run("screen splash\nshot splash\n", splash_dir)
        splash = (splash_dir / "splash.png").read_bytes()

        for name, link, reason in BAD_LINKS:
            out = tmp / re.sub(r"\W", "_", name)
            out.mkdir()
            result = run(f"open {link}\nscreen s\nshot s\n", out)
            said = result.stderr.strip()
            if said != f"veldran-headless: {PREFIX}{reason}":
                print(f"bad link {name}: said {said!r}, expected {reason!r}")
                failed += 1
            if (out / "s.png").read_bytes() != splash:
                print(f"bad link {name}: did not start at the splash")
                failed += 1

        for link, reason in link_mutations.SAMPLE:
            if reason:
                continue
            out = tmp / ("followed-" + link[4:20])
            out.mkdir()
            result = run(f"open {link}\nshot s\n", out)
            if result.stderr or result.returncode != 124:
                print(f"mutated link {link[:40]}: status {result.returncode}, said {result.stderr!r}")
                failed += 1

        for script, text in journeys():
            out = tmp / f"{script.parent.name}-{script.stem}"
            out.mkdir()
            run(text + "\nshot final\nlink final\n", out)
            link = (out / "final.link").read_text().strip()
            if not link.startswith("#"):
                print(f"{script.name}: no link: {link}")
                failed += 1
                continue
            again = tmp / f"{script.parent.name}-{script.stem}-again"
            again.mkdir()
            result = run(f"open {link}\nshot final\n", again)
            same = (out / "final.png").read_bytes() == (again / "final.png").read_bytes()
            form = "named"
            if link.startswith("#v1."):
                steps = recorded_steps(link[4:])
                per_step = (len(link) - 4) / steps
                form = (f"recorded, {steps} step{'' if steps == 1 else 's'}, "
                        f"{per_step:.1f} characters a step")
                if per_step > 8:
                    print(f"{script.name}: more than 8 characters a step")
                    failed += 1
            print(f"{script.relative_to(REPO)}: {len(link)} characters, {form}: "
                  f"{'same frame' if same else 'DIFFERENT FRAME'}  {link[:60]}")
            if not same or result.stderr:
                print(result.stderr, end="")
                failed += 1
    print("link check:", "failed" if failed else "passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

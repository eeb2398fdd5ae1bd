#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The four commands' command lines as a user at a Linux terminal meets them.

Each of veldran, veldran-headless, dictsearch and pic2png is run with --help, with --version,
with an unknown option and with no option, in the run directory (the data files beside it) under
a private Xvfb and strace. Each row checks the status and which stream speaks; for the options,
strace shows that the program never connects to the X server (so no window can be mapped),
never opens a data file and never asks about a terminal. The rows without an option show that
the watch is real: veldran maps its window and reads its title picture, dictsearch its
dictionary.

Usage: command_line_check.py VELDRAN VELDRAN_HEADLESS DICTSEARCH PIC2PNG RUN_DIR
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

VERSION_LINE = re.compile(r"^(\S+) \d+\.\d+\.\d+\nCopyright \(c\) \d{4} The veldran authors\n"
                          r"Free software under the MIT licence")
X_CONNECT = re.compile(r"connect\(.*\.X11-unix")
TERMINAL = re.compile(r"ioctl\(.*TC[GS]ET|openat\(.*\"/dev/tty\"")


def start_display(work):
    """A private Xvfb; returns its process and the DISPLAY value."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def traced(program, arguments, trace):
    return ["strace", "-f", "-qq", "-o", trace, "-e", "trace=openat,open,connect,ioctl",
            program] + arguments


def data_files_opened(trace_text, data_files):
    opened = set()
    for line in trace_text.splitlines():
        if not line.split(" ", 1)[-1].lstrip().startswith(("openat(", "open(")):
            continue
        for name in data_files:
            if re.search(r'"(?:[^"]*/)?' + re.escape(name) + '"', line):
                opened.add(name)
    return opened


def run_row(program, name, argument, expected, run_dir, data_files, work, env):
    """Runs one row; returns its faults."""
    trace = os.path.join(work, "trace")
    arguments = [argument] if argument else []
    faults = []
    if expected["status"] == "window":
        # veldran with no option: its window appears; it is then ended.
        app = subprocess.Popen(traced(program, arguments, trace), cwd=run_dir, env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
        try:
            found = subprocess.run(
                ["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                 "^veldran$"], env=env, capture_output=True, text=True)
            if not found.stdout.strip():
                faults.append("no window was mapped")
            else:
                pid = subprocess.run(["xdotool", "getwindowpid", found.stdout.split()[0]],
                                     env=env, capture_output=True, text=True).stdout.strip()
                # The title picture is read once the window is there.
                time.sleep(1)
                if pid:
                    os.kill(int(pid), signal.SIGTERM)
        finally:
            try:
                app.communicate(timeout=60)
            except subprocess.TimeoutExpired:
                app.kill()
                app.communicate()
        out = err = ""
        status = None
    else:
        done = subprocess.run(traced(program, arguments, trace), cwd=run_dir, env=env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=60)
        out, err, status = done.stdout, done.stderr, done.returncode
        if status != expected["status"]:
            faults.append(f"status {status}, not {expected['status']}")
        speaks = expected["speaks"]
        if (out != "") != (speaks == "out"):
            faults.append(f"standard output {'empty' if not out else repr(out[:60])}")
        if (err != "") != (speaks == "err"):
            faults.append(f"standard error {'empty' if not err else repr(err[:60])}")
        check = expected.get("check")
        if check and not check(out + err):
            faults.append(f"unexpected text {repr((out + err)[:120])}")

    with open(trace, encoding="utf-8", errors="replace") as f:
        trace_text = f.read()
    connected = bool(X_CONNECT.search(trace_text))
    if connected != expected.get("window", False):
        faults.append("connected to the X server" if connected else "never reached the X server")
    opened = data_files_opened(trace_text, data_files)
    wanted = expected.get("reads", set())
    if not wanted <= opened or (not wanted and opened):
        faults.append(f"opened data files {sorted(opened) or 'none'}, "
                      f"expected {sorted(wanted) or 'none'}")
    if not expected.get("terminal", False) and TERMINAL.search(trace_text):
        faults.append("touched a terminal")
    return faults


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    veldran, headless, dictsearch, pic2png, run_dir = (os.path.abspath(a) for a in sys.argv[1:])
    data_files = sorted(os.listdir(run_dir))

    def usage_of(name):
        return lambda text: text.startswith(f"usage: {name} ") or f"\nusage: {name} " in text

    def help_of(name):
        return lambda text: (text.startswith(f"usage: {name} ") and "\n  --help " in text
                             and "\n  --version " in text and f"man {name}\n" in text)

    def version_of(name):
        return lambda text: (VERSION_LINE.match(text) is not None
                             and VERSION_LINE.match(text).group(1) == name)

    def refusal_of(name):
        return lambda text: text.startswith(f"{name}: unknown option --no-such-option\n"
                                            f"usage: {name} ")

    programs = [("veldran", veldran), ("veldran-headless", headless),
                ("dictsearch", dictsearch), ("pic2png", pic2png)]
    # For each program: what an unknown option and no option give. dictsearch keeps any
    # arguments but a lone --help or --version for the bulletin-board system, and greets.
    greets = {"status": 0, "speaks": "out", "reads": {"eno_sa.dic"}, "terminal": True,
              "check": lambda text: "DICTIONARY SEARCH" in text}
    unknown = {
        "veldran": {"status": 2, "speaks": "err", "check": refusal_of("veldran")},
        "veldran-headless": {"status": 2, "speaks": "err",
                             "check": refusal_of("veldran-headless")},
        "dictsearch": greets,
        "pic2png": {"status": 2, "speaks": "err", "check": refusal_of("pic2png")},
    }
    no_option = {
        "veldran": {"status": "window", "window": True, "reads": {"b_cross.pic"},
                    "terminal": True},
        "veldran-headless": {"status": 2, "speaks": "err", "check": usage_of("veldran-headless")},
        "dictsearch": greets,
        "pic2png": {"status": 2, "speaks": "err", "check": usage_of("pic2png")},
    }

    failures = 0
    with tempfile.TemporaryDirectory() as work:
        xvfb, display = start_display(work)
        env = dict(os.environ, DISPLAY=display)
        env.pop("DICTSEARCH_IDLE_SECONDS", None)
        try:
            for name, program in programs:
                rows = [
                    ("--help", {"status": 0, "speaks": "out", "check": help_of(name)}),
                    ("--version", {"status": 0, "speaks": "out", "check": version_of(name)}),
                    ("--no-such-option", unknown[name]),
                    ("", no_option[name]),
                ]
                for argument, expected in rows:
                    faults = run_row(program, name, argument, expected, run_dir, data_files,
                                     work, env)
                    label = f"{name} {argument or '(no option)'}"
                    print(f"{label}: {'; '.join(faults) if faults else 'as expected'}")
                    failures += bool(faults)
        finally:
            xvfb.terminate()
            xvfb.wait()
    if failures:
        sys.exit(f"{failures} rows failed")
    print("every command answers its options as expected")


if __name__ == "__main__":
    main()

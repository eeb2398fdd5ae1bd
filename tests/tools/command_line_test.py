#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The build tools' command lines, read as every program's is: --help prints the usage on
standard output and exits 0, --version prints the tool's name and the version, and an unknown
option or a missing operand gives the usage on standard error and exit status 2, with nothing
made. A lone "-" is standard input where a tool reads a file and standard output where it writes
one (layoutjson, and pic2png on the picture --pic names), with the bytes the files get.

Usage: command_line_test.py --version VERSION [--pic PIC] TOOL...
Exit status 0 when every tool answers so, 1 otherwise."""

import argparse
import os
import subprocess
import sys
import tempfile


def run(tool, *arguments):
    return subprocess.run([tool, *arguments], capture_output=True, text=True, timeout=30)


def dash_faults(tools, pic):
    """The faults of the tools that take "-": the same bytes through the dash as in the file."""
    by_name = {os.path.basename(tool): tool for tool in tools}
    faults = []
    with tempfile.TemporaryDirectory() as work:
        def file_and_stream(what, file_command, stream_command, stdin=None):
            made = os.path.join(work, "made")
            if os.path.exists(made):
                os.remove(made)
            to_file = subprocess.run(file_command(made), capture_output=True, timeout=30)
            stream = subprocess.run(stream_command, capture_output=True, timeout=30, stdin=stdin)
            if to_file.returncode or stream.returncode or not os.path.exists(made) or \
                    open(made, "rb").read() != stream.stdout or "-" in os.listdir(work):
                faults.append("%s: status %d and %d, %r" % (what, to_file.returncode,
                                                            stream.returncode, stream.stderr[:200]))
        if "layoutjson" in by_name:
            tool = by_name["layoutjson"]
            file_and_stream("layoutjson -", lambda made: [tool, made], [tool, "-"])
        if "pic2png" in by_name and pic:
            tool = by_name["pic2png"]
            with open(pic, "rb") as source:
                file_and_stream("pic2png - - < PIC", lambda made: [tool, pic, made],
                                [tool, "-", "-"], stdin=source)
            # Through a pipe, which the picture loader cannot read as it reads a file.
            with open(pic, "rb") as source:
                piped = subprocess.run([tool, "-", "-"], input=source.read(), capture_output=True,
                                       timeout=30)
            if piped.returncode or not piped.stdout.startswith(b"\x89PNG"):
                faults.append("pic2png - - through a pipe: status %d, %r"
                              % (piped.returncode, piped.stderr[:200]))
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True, dest="release")
    parser.add_argument("--pic")
    parser.add_argument("tools", nargs="+")
    args = parser.parse_args()
    failures = []
    for tool in args.tools:
        name = os.path.basename(tool)
        usage = "usage: %s " % name
        cases = [
            ("--help", run(tool, "--help"), 0, lambda r: r.stdout.startswith(usage)),
            ("--version", run(tool, "--version"), 0,
             lambda r: r.stdout.startswith("%s %s\n" % (name, args.release))),
            ("an unknown option", run(tool, "--no-such-option"), 2,
             lambda r: usage in r.stderr and r.stdout == ""),
            ("no operands", run(tool), 2, lambda r: r.stderr.startswith(usage)),
        ]
        for what, result, status, right in cases:
            if result.returncode != status or not right(result):
                failures.append("%s, %s: status %d, out %r, err %r" % (
                    name, what, result.returncode, result.stdout[:200], result.stderr[:200]))
    failures += dash_faults(args.tools, args.pic)
    for failure in failures:
        print("FAIL:", failure)
    print("%d tools, %d failures" % (len(args.tools), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

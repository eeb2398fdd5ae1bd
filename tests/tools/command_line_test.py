#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The build tools' command lines, read as every program's is: --help prints the usage on
standard output and exits 0, --version prints the tool's name and the version, and an unknown
option or a missing operand gives the usage on standard error and exit status 2, with nothing
made.

Usage: command_line_test.py --version VERSION TOOL...
Exit status 0 when every tool answers so, 1 otherwise."""

import argparse
import os
import subprocess
import sys


def run(tool, *arguments):
    return subprocess.run([tool, *arguments], capture_output=True, text=True, timeout=30)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True, dest="release")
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
    for failure in failures:
        print("FAIL:", failure)
    print("%d tools, %d failures" % (len(args.tools), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

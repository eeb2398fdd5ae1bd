#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The five build tools on bad input files: a missing file, a directory in its place, an
unreadable file (skipped as root, who reads everything), an empty file (and a lexicon of comments
only), a tablet file longer than the 4,096 bytes the program reads or cut short, a cut picture, a
lexicon or dictionary holding a NUL byte, a dictionary line that breaks the dictionary window's
columns and a dictionary of more text than the program reads. Each must exit 1 with one line on
standard error naming the file (and the line, where there is one) and the reason, and leave the
outputs of an earlier good run as they were, with no new file, not even a partial one, beside
them. The same runs with good inputs must succeed, so that a tool refusing everything cannot
pass."""

import argparse
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile

PICTURES = ["air.pic", "water.pic", "fire.pic", "earth.pic"]


def spoil(path, kind):
    """Makes the input at `path` bad in the way `kind` names; returns the reason the tool must
    give, as a pattern."""
    if os.path.exists(path):
        os.remove(path)
    if kind == "missing":
        return "no such file"
    if kind == "directory":
        os.mkdir(path)
        return "a directory, not a file"
    if kind == "empty":
        open(path, "wb").close()
        return "empty"
    raise ValueError(kind)


def cut(source, path, length):
    with open(source, "rb") as f:
        head = f.read(length)
    with open(path, "wb") as f:
        f.write(head)


class Tools:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.inputs = os.path.join(work, "in")
        self.outputs = os.path.join(work, "out")

    def fresh(self):
        """A directory of good inputs (the run directory's files and the lexicon) and an empty
        output directory."""
        for d in (self.inputs, self.outputs):
            shutil.rmtree(d, ignore_errors=True)
        shutil.copytree(self.args.run_dir, self.inputs)
        shutil.copy(self.args.lexicon, os.path.join(self.inputs, "lexicon.tsv"))
        os.mkdir(self.outputs)

    def i(self, name):
        return os.path.join(self.inputs, name)

    def o(self, name):
        return os.path.join(self.outputs, name)

    def runs(self):
        """Each tool's command line and the input files it reads, with how each may be spoiled
        beyond the common kinds."""
        a = self.args
        return {
            "dictmaker": ([a.dictmaker, self.i("lexicon.tsv"), self.i("spirit.txt"),
                           self.o("enocdic.txt")], ["lexicon.tsv", "spirit.txt"]),
            "atlasmaker": ([a.atlasmaker, self.inputs, self.o("atlas")],
                           ["spirit.txt", "enocdic.txt", "air.pic", "earth.pic"]),
            "picmaker": ([a.picmaker, self.i("spirit.txt"), self.outputs], ["spirit.txt"]),
            "iconmaker": ([a.iconmaker, self.i("b_cross.pic"), "195", "85", "444", "320", "64",
                           self.o("icon.png")], ["b_cross.pic"]),
            "pic2png": ([a.pic2png, self.i("air.pic"), self.o("air.png")], ["air.pic"]),
        }


def kinds_for(name):
    kinds = ["missing", "directory", "empty"]
    if os.geteuid() != 0:
        kinds.append("unreadable")
    if name == "spirit.txt":
        kinds += ["too long", "cut short"]
    if name == "lexicon.tsv":
        kinds += ["comments only", "a NUL byte"]
    if name == "enocdic.txt":
        kinds += ["a NUL byte", "broken columns", "too much text"]
    if name.endswith(".pic"):
        kinds.append("cut")
    return kinds


def make_bad(tools, name, kind):
    path = tools.i(name)
    if kind == "unreadable":
        os.chmod(path, 0)
        return "cannot be read: Permission denied"
    if kind == "too long":
        with open(path, "ab") as f:
            f.write(b"\n" * (5012 - os.path.getsize(path)))
        return "5,012 bytes, more than 4,096"
    if kind == "comments only":
        with open(path, "wb") as f:
            f.write(b"# WORD\tGLOSS\tSOURCE\n\n")
        return "the lexicon holds no entry, only comments and empty lines"
    if kind == "cut":
        cut(os.path.join(tools.args.run_dir, name), path, 1000)
        return "truncated in block [0-9]+ of [0-9]+"
    if kind == "cut short":
        cut(os.path.join(tools.args.run_dir, name), path, 1000)
        return "FIRE: only 9 rows"
    if kind == "a NUL byte":
        with open(path, "rb") as f:
            lines = f.read().split(b"\n")
        lines[6] = lines[6][:3] + b"\0" + lines[6][3:]
        with open(path, "wb") as f:
            f.write(b"\n".join(lines))
        return ("lexicon line 7: a NUL byte" if name == "lexicon.tsv" else
                "line 7: a NUL byte, which ends the text there")
    if kind == "broken columns":
        with open(path, "ab") as f:
            f.write(b"ABCDEFGHIJKLMNOPQ\tFIRE\t.5")  # a last line without its LF counts too
        lines = open(path, "rb").read().count(b"\n") + 1
        return f"line {lines}: the text before the first TAB runs into the meaning's column"
    if kind == "too much text":
        with open(path, "ab") as f:
            f.write(b"X\r\n" * 20000)
        return "more than 40,000 bytes of text once CR LF is read as LF, which the program cuts"
    return spoil(path, kind)


def snapshot(directory):
    """Every file under `directory` with its bytes."""
    files = {}
    for folder, _, names in os.walk(directory):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, directory)] = f.read()
    return files


def main():
    parser = argparse.ArgumentParser()
    for tool in ("dictmaker", "atlasmaker", "picmaker", "iconmaker", "pic2png"):
        parser.add_argument("--" + tool, required=True)
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--lexicon", required=True)
    args = parser.parse_args()

    failures = []
    work = tempfile.mkdtemp(prefix="tools_bad_input_")
    try:
        tools = Tools(args, work)
        for tool, (command, inputs) in tools.runs().items():
            tools.fresh()
            done = subprocess.run(command, capture_output=True, text=True)
            if done.returncode != 0 or not os.listdir(tools.outputs):
                failures.append(f"{tool} on good input: status {done.returncode}: "
                                f"{done.stderr.strip()}")
            earlier = snapshot(tools.outputs)
            for name in inputs:
                for kind in kinds_for(name):
                    tools.fresh()
                    subprocess.run(command, capture_output=True, check=True)
                    reason = make_bad(tools, name, kind)
                    done = subprocess.run(command, capture_output=True, text=True)
                    case = f"{tool}, {name} {kind}"
                    expected = re.escape(f"{tool}: {tools.i(name)}: ") + reason + "\n"
                    if done.returncode != 1:
                        failures.append(f"{case}: status {done.returncode}")
                    if not re.fullmatch(expected, done.stderr):
                        failures.append(f"{case}: message {done.stderr!r}")
                    if snapshot(tools.outputs) != earlier:
                        left = sorted(snapshot(tools.outputs))
                        failures.append(f"{case}: the earlier outputs changed: {left}")
                    if os.path.exists(tools.i(name)):
                        os.chmod(tools.i(name), stat.S_IRWXU)  # so that it can be removed
                    print(f"{case}: {done.stderr.strip()}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

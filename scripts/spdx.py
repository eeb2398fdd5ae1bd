#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The licence line at the head of every file of code: checks it, or adds it where it is missing.

    spdx.py check [--root DIR]   lists every file of code without the line; status 1 if any
    spdx.py add [--root DIR]     adds the line to those files (again and again: it adds it once)

Files of code are C++, JavaScript, CMake, shell and Python, known by their names or by the
interpreter their first line names; data files (texts, scripts of the headless driver, pictures,
HTML, CSS, units, manual pages) are not code and carry no line. The line is the first line of a
file, or the second after a "#!" line. The files are those git knows (tracked, or new and not
ignored), or, outside a git work tree, every file under the root but the build trees.
"""

import argparse
import os
import subprocess
import sys

LICENCE = "SPDX-License-Identifier: MIT"
SLASH_COMMENT = "// "
HASH_COMMENT = "# "
SLASH_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".js", ".mjs", ".js.in")
HASH_SUFFIXES = (".cmake", ".sh", ".py")
HASH_NAMES = ("CMakeLists.txt",)
SCRIPT_INTERPRETERS = ("sh", "bash", "python3", "python")
SKIPPED_DIRS = {".git", "node_modules", "__pycache__"}


def listed_files(root):
    try:
        out = subprocess.run(
            ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            check=True, capture_output=True).stdout
        return sorted({name for name in out.decode().split("\0") if name})
    except (OSError, subprocess.CalledProcessError):
        pass
    names = []
    for directory, dirs, files in os.walk(root):
        top = os.path.samefile(directory, root)  # the build trees lie at the top
        dirs[:] = [d for d in dirs
                   if d not in SKIPPED_DIRS and not (top and d.startswith("build"))]
        for name in files:
            names.append(os.path.relpath(os.path.join(directory, name), root))
    return sorted(names)


def shebang_interpreter(first_line):
    if not first_line.startswith("#!"):
        return None
    words = first_line[2:].split()
    if not words:
        return None
    program = os.path.basename(words[0])
    if program == "env" and len(words) > 1:
        program = words[1]
    return program


def comment_of(path, first_line):
    """The comment leader of a file of code, or None for a file that is not code."""
    name = os.path.basename(path)
    if name.endswith(SLASH_SUFFIXES):
        return SLASH_COMMENT
    if name in HASH_NAMES or name.endswith(HASH_SUFFIXES):
        return HASH_COMMENT
    if shebang_interpreter(first_line) in SCRIPT_INTERPRETERS:
        return HASH_COMMENT
    return None


def read_lines(path):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return f.read().splitlines(keepends=True)
    except (UnicodeDecodeError, IsADirectoryError):
        return None


def head_index(lines):
    """Where the licence line stands: after a "#!" line, else first."""
    return 1 if lines and lines[0].startswith("#!") else 0


def has_licence(lines, comment):
    at = head_index(lines)
    return at < len(lines) and lines[at].rstrip("\r\n") == comment + LICENCE


def files_without_licence(root):
    missing = []
    for name in listed_files(root):
        path = os.path.join(root, name)
        if not os.path.isfile(path) or os.path.islink(path):
            continue
        lines = read_lines(path)
        if lines is None:
            continue  # not text
        comment = comment_of(name, lines[0] if lines else "")
        if comment is not None and not has_licence(lines, comment):
            missing.append((name, path, lines, comment))
    return missing


def add(root):
    for name, path, lines, comment in files_without_licence(root):
        newline = "\r\n" if lines and lines[0].endswith("\r\n") else "\n"
        at = head_index(lines)
        if at == 1 and not lines[0].endswith(("\n", "\r")):
            lines[0] += newline
        lines.insert(at, comment + LICENCE + newline)
        mode = os.stat(path).st_mode
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.writelines(lines)
        os.chmod(path, mode)
        print(f"added: {name}")
    return 0


def check(root):
    missing = files_without_licence(root)
    for name, _, _, comment in missing:
        print(f"{name}: no '{comment}{LICENCE}' at its head", file=sys.stderr)
    if missing:
        print(f"{len(missing)} file(s) of code without the licence line; "
              f"scripts/spdx.py add writes it", file=sys.stderr)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("action", choices=("check", "add"))
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    return check(root) if args.action == "check" else add(root)


if __name__ == "__main__":
    sys.exit(main())

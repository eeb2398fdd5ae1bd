#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""scripts/check-shipped.py [--deb DEB] [--tarball TARBALL] [--source DIR]: the cheap half of a
reproducible build, which ./test checks on every run (scripts/reproducible-check.sh builds twice
in two folders and compares the bytes). No shipped file names the folder it was built in, and
every date in the Debian package (its ar members, and the files of its control and data archives)
and in the page's tarball is the last commit's, SOURCE_DATE_EPOCH, as the builds set it."""

import argparse
import gzip
import io
import os
import subprocess
import sys
import tarfile

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def ar_members(path):
    """The (name, date, bytes) of each member of an ar archive (a .deb is one)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"!<arch>\n"):
        raise SystemExit(f"{path}: not an ar archive")
    at, members = 8, []
    while at + 60 <= len(data):
        header = data[at:at + 60]
        name = header[0:16].decode().strip().rstrip("/")
        date = int(header[16:28].decode().strip() or 0)
        size = int(header[48:58].decode().strip())
        members.append((name, date, data[at + 60:at + 60 + size]))
        at += 60 + size + (size % 2)
    return members


def check_tar(what, blob, epoch, paths):
    with tarfile.open(fileobj=io.BytesIO(blob)) as tar:
        for member in tar.getmembers():
            if member.mtime != epoch:
                fail(f"{what}: {member.name} is dated {member.mtime}, not {epoch}")
            if not member.isfile():
                continue
            content = tar.extractfile(member).read()
            if member.name.endswith(".gz"):
                content = gzip.decompress(content)
            for path in paths:
                if path in content:
                    fail(f"{what}: {member.name} holds the builder's path {path.decode()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deb")
    parser.add_argument("--tarball")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    args = parser.parse_args()
    source = os.path.realpath(args.source)
    epoch = os.environ.get("SOURCE_DATE_EPOCH") or subprocess.run(
        ["git", "-C", source, "log", "-1", "--format=%ct"], capture_output=True, text=True,
        check=True).stdout.strip()
    epoch = int(epoch)
    # The source folder, which holds the build trees, as the compiler and the tools saw it.
    paths = {source.encode(), os.path.abspath(args.source).encode()}

    if args.deb:
        for name, date, blob in ar_members(args.deb):
            if date != epoch:
                fail(f"{args.deb}: member {name} is dated {date}, not {epoch}")
            if name.startswith(("control.tar", "data.tar")):
                check_tar(f"{args.deb} {name}", blob, epoch, paths)
    if args.tarball:
        with open(args.tarball, "rb") as f:
            check_tar(args.tarball, f.read(), epoch, paths)
    if failures:
        print(f"{len(failures)} faults in the shipped files")
        return 1
    print(f"no builder's path and every date {epoch} in: "
          + " ".join(p for p in (args.deb, args.tarball) if p))
    return 0


if __name__ == "__main__":
    sys.exit(main())

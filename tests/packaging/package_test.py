#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks of the Debian package that ./run package writes, each on the package unpacked into a
scratch root with dpkg -x:

  contents    dpkg-deb -c lists exactly the files of package_files.txt, with their modes, and
              the README's pictures where its links find them
  lintian     lintian reports no error and no warning
  desktop     desktop-file-validate accepts the desktop entry; its program and icon are there
  manuals     mandoc -T lint finds nothing above a style message; the paths named exist; under
              man-db the header and footer name veldran and its version; lines within 80
  examples    the examples of the manual pages do what the pages say
  icons       every icon is a square RGBA PNG of its size, cut from the splash picture's frame
  journey     the headless driver's main-screen and dictionary journeys, run from that root,
              from another current directory
  transcript  a dictsearch session of 20 searches, run from that root, from elsewhere
  launcher    VELDRAN_DATA_DIR at a copy of the data with a changed dictionary line: dictsearch
              and veldran-headless find that line; at nothing, each launcher says so, status 1;
              each command of /usr/bin answers --version, and an unknown option, through it
  verify      systemd-analyze verify is silent on the four units
  security    systemd-analyze security rates each service; prints the exposure figures
  raw         dictsearch.socket's command line through systemd-socket-activate: 50 callers at
              once and 10 that hang up, every transcript exact, nothing left running
  atlas       the atlas is installed under /usr/share/doc/veldran/atlas/ and every link and picture
              of its pages resolves from file:// to a file of it (and to an element it holds)
  telnet      dictsearch-telnet.socket's command line through systemd-socket-activate, Debian's
              telnet client on a pseudo-terminal: the command list once, the search text echoed,
              E leaves, nothing left running

Usage: package_test.py CHECK --deb DEB --source SOURCE_DIR
Exit status 0 when all is well, 1 on a failure, 77 when the package has not been built.
"""

import argparse
import gzip
import html.parser
import os
import pty
import re
import shlex
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

DATA_DIR = "/usr/share/veldran"
UNIT_DIR = "/usr/lib/systemd/system"
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
SPLASH_FRAME_BROWN = (0xAA, 0x55, 0x00)
# The worst exposure systemd-analyze security may give a service (0 is best, 10 worst).
WORST_EXPOSURE = 1.0

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def unpack(deb, into):
    root = os.path.join(into, "root")
    subprocess.run(["dpkg", "-x", deb, root], check=True)
    return root


def in_root(root, path):
    return os.path.join(root, path.lstrip("/"))


# --- the files ------------------------------------------------------------------------------


def check_contents(deb, source, _):
    listed = run(["dpkg-deb", "-c", deb], check=True).stdout.splitlines()
    found = set()
    for line in listed:
        fields = line.split(None, 5)
        mode, owner, path = fields[0], fields[1], fields[5]
        if owner != "root/root":
            fail(f"{path} belongs to {owner}")
        if not mode.startswith("d"):
            found.add(f"{mode} {path[1:] if path.startswith('./') else path}")
    expected_file = os.path.join(source, "tests/packaging/package_files.txt")
    expected = {line.strip() for line in open(expected_file)
                if line.strip() and not line.startswith("#")}
    for entry in sorted(expected - found):
        fail(f"missing from the package: {entry}")
    for entry in sorted(found - expected):
        fail(f"in the package but not in package_files.txt: {entry}")
    # The README's pictures are where its links, read from /usr/share/doc/veldran/, find them.
    paths = {entry.split(" ", 1)[1] for entry in found}
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        for link in re.findall(r"\]\((docs/[^)#]+)\)", f.read()):
            if "/usr/share/doc/veldran/" + link not in paths:
                fail(f"README.md links {link}, which /usr/share/doc/veldran/ does not hold")


def check_lintian(deb, _, __):
    result = run(["lintian", "--fail-on", "error,warning", "--info", deb])
    print(result.stdout + result.stderr)
    if result.returncode != 0:
        fail(f"lintian exits {result.returncode}")


def check_desktop(deb, _, scratch):
    root = unpack(deb, scratch)
    entry = in_root(root, "/usr/share/applications/veldran.desktop")
    result = run(["desktop-file-validate", entry])
    if result.returncode != 0 or result.stdout or result.stderr:
        fail(f"desktop-file-validate: {result.stdout}{result.stderr}")
    keys = dict(line.strip().split("=", 1) for line in open(entry) if "=" in line)
    if not os.access(in_root(root, "/usr/bin/" + keys["Exec"].split()[0]), os.X_OK):
        fail(f"Exec={keys['Exec']} is not a program of the package")
    for size in ICON_SIZES:
        icon = f"/usr/share/icons/hicolor/{size}x{size}/apps/{keys['Icon']}.png"
        if not os.path.exists(in_root(root, icon)):
            fail(f"Icon={keys['Icon']}: no {icon}")


def shown_page(page):
    """A manual page as the terminal shows it, without the overstrikes of bold and underline."""
    return re.sub(r".\x08", "", run(["mandoc", "-T", "utf8", page], check=True).stdout)


def check_manuals(deb, _, scratch):
    root = unpack(deb, scratch)
    man_dir = in_root(root, "/usr/share/man/man1")
    for name in sorted(os.listdir(man_dir)):
        page = os.path.join(man_dir, name)
        lint = run(["mandoc", "-T", "lint", "-W", "warning", page])
        if lint.returncode != 0 or lint.stdout or lint.stderr:
            fail(f"mandoc -T lint {name}: {lint.stdout}{lint.stderr}")
        text = shown_page(page)
        if re.search(r"@[A-Z][A-Z_]*@", text):  # configure_file's @NAME@, not unit@.service
            fail(f"{name} holds a placeholder that was not filled in")
        for path in re.findall(r"(/usr/share/(?:veldran|doc/veldran)[\w./-]*\w)", text):
            if not os.path.exists(in_root(root, path)):
                fail(f"{name} names {path}, which the package does not hold")
        # As man-db shows it (groff), the header and the footer name veldran and its version,
        # every line within 80 columns.
        shown = run(["man", "-l", page], check=True,
                    env=dict(os.environ, MANWIDTH="80")).stdout.splitlines()
        version = run(["dpkg-deb", "-f", deb, "Version"]).stdout.strip()
        if "BSD" in shown[0] + shown[-1] or f"veldran {version}" not in shown[0] \
                or not shown[-1].startswith(f"veldran {version}"):
            fail(f"man {name}: header {shown[0]!r}, footer {shown[-1]!r}")
        for line in shown:
            if len(line) > 80:
                fail(f"man {name}: a line of {len(line)} columns: {line!r}")
        if not os.path.islink(page):
            for number, line in enumerate(gzip.decompress(open(page, "rb").read()).split(b"\n")):
                if len(line) > 80:
                    fail(f"{name}:{number + 1}: a source line of {len(line)} bytes")
    headless = shown_page(os.path.join(man_dir, "veldran-headless.1.gz"))
    if "veldran-headless" not in headless.split("SYNOPSIS")[0]:
        fail("man veldran-headless does not show a page that names it")


def png_pixels(path):
    """(width, height, colour type, rows of RGBA tuples) of a PNG file without filters."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour = header[:4]
    raw = zlib.decompress(idat)
    rows, stride = [], 1 + 4 * width
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, f"{path}: row {y} uses a filter"
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return width, height, (depth, colour), rows


def check_icons(deb, _, scratch):
    root = unpack(deb, scratch)
    for size in ICON_SIZES:
        path = in_root(root, f"/usr/share/icons/hicolor/{size}x{size}/apps/veldran.png")
        width, height, kind, rows = png_pixels(path)
        if (width, height, kind) != (size, size, (8, 6)):
            fail(f"{size}x{size} icon: {width}x{height}, bit depth and colour type {kind}")
            continue
        middle = rows[size // 2]
        if middle[0][3] != 0 or middle[-1][3] != 0 or middle[size // 2][3] != 255:
            fail(f"{size}x{size} icon: not an upright picture with clear margins")
    # The edge of the 256 icon is the splash picture's outer frame: the cut still fits it. The
    # frame's line is narrower than an icon pixel, so an edge pixel may share it with the black
    # just inside: the frame's brown, darkened, but neither black nor another colour.
    _, _, _, rows = png_pixels(in_root(root, "/usr/share/icons/hicolor/256x256/apps/veldran.png"))
    middle = rows[128]
    first = next(x for x, pixel in enumerate(middle) if pixel[3] > 0)
    for edge in (middle[first][:3], rows[0][128][:3]):
        if not frame_brown(edge):
            fail(f"the 256x256 icon's edge is {edge}, not the splash picture's frame")


def frame_brown(colour):
    """Whether an icon pixel shows the splash frame's brown, alone or mixed with black."""
    red, green, blue = colour
    brown_red, brown_green, _ = SPLASH_FRAME_BROWN
    same_hue = abs(red * brown_green - green * brown_red) <= brown_red  # within a step of rounding
    return blue == 0 and red >= brown_red // 2 and same_hue


# --- the programs, from the unpacked root -----------------------------------------------------


def check_journey(deb, source, scratch):
    root = unpack(deb, scratch)
    elsewhere = os.path.join(scratch, "elsewhere")
    os.makedirs(elsewhere)
    journeys = os.path.join(source, "tests/e2e/journeys")
    headless = in_root(root, "/usr/bin/veldran-headless")
    # The main screen, then a dictionary search, which shows that the data files were found.
    # Relative names are taken from where it is called; the current directory is the default.
    for journey, shot, args in [("main_screen", "main", ["main_screen.script", "shots"]),
                                ("main_screen", "main", ["main_screen.script"]),
                                ("dictionary_search", "found", ["dictionary_search.script", "."])]:
        shutil.copy(os.path.join(journeys, journey + ".script"), elsewhere)
        expected = open(os.path.join(journeys, f"{journey}.{shot}.txt")).read()
        result = run([headless] + args, cwd=elsewhere, timeout=60)
        if result.returncode != 124:
            fail(f"veldran-headless {' '.join(args)}: exit status {result.returncode}, "
                 f"expected 124: {result.stderr}")
        path = os.path.join(elsewhere, args[1] if len(args) > 1 else ".", shot + ".txt")
        if not os.path.exists(path) or open(path).read() != expected:
            fail(f"veldran-headless {' '.join(args)}: {path} is not the screen "
                 f"{journey}.{shot}.txt")


def literal_after(page_text, words):
    """The lines of the first indented example after `words` in a shown manual page."""
    indent = " " * 11  # the text's own 5 columns and the example's 6
    # The words as the page fills its lines: any blank may be a line break, and a word may be
    # hyphenated at a line's end.
    hyphen_break = "(?:\u2010\n *)?"
    pattern = r"\s+".join(hyphen_break.join(re.escape(c) for c in word) for word in words.split())
    found = re.search(pattern, page_text)
    if not found:
        fail(f"the manual page has no {words!r}")
    lines = page_text[found.end():].split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith(indent))
    block = []
    for line in lines[start:]:
        if line.strip() and not line.startswith(indent):
            break
        block.append(line[len(indent):])
    while block and not block[-1].strip():
        block.pop()
    return block


def check_examples(deb, _, scratch):
    root = unpack(deb, scratch)
    man_dir = in_root(root, "/usr/share/man/man1")
    elsewhere = os.path.join(scratch, "elsewhere")
    os.makedirs(elsewhere)

    script = literal_after(shown_page(os.path.join(man_dir, "veldran.1.gz")),
                           "chooses the FIRE tablet and selects a spirit")
    open(os.path.join(elsewhere, "example.script"), "w").write("\n".join(script) + "\n")
    result = run([in_root(root, "/usr/bin/veldran-headless"), "example.script"], cwd=elsewhere,
                 timeout=60)
    screen = os.path.join(elsewhere, "fire.txt")
    shown = open(screen).read() if os.path.exists(screen) else ""
    if result.returncode != 124 or "TABLET SELECTED: FIRE" not in shown or \
            not re.search(r"Number of Spirit: +\d+", shown):
        fail(f"veldran(1)'s example script: exit status {result.returncode}, {result.stderr}; "
             f"it shows {shown[:2000]}")

    # dictsearch(1) shows a caller's screen; its result lines are what dictsearch prints.
    example = literal_after(shown_page(os.path.join(man_dir, "dictsearch.1.gz")),
                            "as a caller at")
    typed = [line.split(": ", 1)[1] for line in example if line.startswith(("input", "enter"))]
    keys = "w" + typed[0] + "\n n" + typed[1] + "\ne"
    output = subprocess.run([in_root(root, "/usr/bin/dictsearch")], input=keys.encode(),
                            capture_output=True, cwd=elsewhere, timeout=30).stdout
    # The page shows TABs as the terminal places them; compare the words and the gaps between.
    printed = re.sub(r"\s+", " ", output.decode("latin-1"))
    number_line = example.index(next(line for line in example if line.startswith("enter"))) + 1
    for line in [line for line in example if line.startswith("string:")] + example[number_line:]:
        if re.sub(r"\s+", " ", line) not in printed:
            fail(f"dictsearch(1) shows {line!r}, which dictsearch does not print")


def dictsearch_session(source, root, caller):
    sys.path.insert(0, os.path.join(source, "tests/dictsearch"))
    import network_test
    text = network_test.read_as_text(in_root(root, DATA_DIR + "/eno_sa.dic"))
    return network_test, network_test.make_session(caller, text)


def check_transcript(deb, source, scratch):
    root = unpack(deb, scratch)
    _, steps = dictsearch_session(source, root, 7)
    sent = b"".join(keys for keys, _ in steps)
    expected = b"".join(answer for _, answer in steps)
    elsewhere = os.path.join(scratch, "elsewhere")
    os.makedirs(elsewhere)
    # Called by its path, and through a link to it such as a user's own bin directory holds.
    link = os.path.join(scratch, "bin", "dictsearch")
    os.makedirs(os.path.dirname(link))
    os.symlink(in_root(root, "/usr/bin/dictsearch"), link)
    for program in [in_root(root, "/usr/bin/dictsearch"), link]:
        result = subprocess.run([program], input=sent, capture_output=True, cwd=elsewhere,
                                timeout=30)
        if result.stdout != expected or result.returncode != 0:
            fail(f"{program}: exit status {result.returncode}; transcript "
                 f"{'as expected' if result.stdout == expected else 'differs'}: "
                 f"{result.stdout[:200]!r} {result.stderr!r}")


def check_launcher(deb, _, scratch):
    """VELDRAN_DATA_DIR: a directory of one's own is used by every program, one that is not there
    stops each launcher with a message and status 1 (but for --help and --version, answered at
    once), and unset or empty it changes nothing. "-" is the headless driver's standard input."""
    root = unpack(deb, scratch)
    own = os.path.join(scratch, "own")
    shutil.copytree(in_root(root, DATA_DIR), own)
    entry, changed = b"ZACAR\tMOVE\t.421\r\n", b"ZACAR\tSTIR ON\t.421\r\n"
    for name in ["eno_sa.dic", "enocdic.txt"]:
        path = os.path.join(own, name)
        data = open(path, "rb").read()
        if data.count(entry) != 1:
            fail(f"{name} of the package has no line {entry!r} to change")
        open(path, "wb").write(data.replace(entry, changed))
    elsewhere = os.path.join(scratch, "elsewhere")
    os.makedirs(elsewhere)
    script = os.path.join(elsewhere, "search.script")
    open(script, "w").write("key Enter\nkey alt+e\nkey d\nkey w\ntype zacar\nkey Enter\n"
                            "screen found\n")

    for data_dir, gloss in [(own, "STIR ON"), ("", "MOVE"), (None, "MOVE")]:
        environment = dict(os.environ)
        environment.pop("VELDRAN_DATA_DIR", None)
        if data_dir is not None:
            environment["VELDRAN_DATA_DIR"] = data_dir
        said = f"VELDRAN_DATA_DIR={data_dir!r}" if data_dir is not None else "unset"
        result = subprocess.run([in_root(root, "/usr/bin/dictsearch")], input=b"n421\ne",
                                capture_output=True, cwd=elsewhere, env=environment, timeout=30)
        if f"ZACAR\t{gloss}\t421\r\n".encode() not in result.stdout or result.returncode != 0:
            fail(f"dictsearch with {said}: exit status {result.returncode}, no ZACAR {gloss}: "
                 f"{result.stdout[-300:]!r}")
        screen = os.path.join(elsewhere, "found.txt")
        if os.path.exists(screen):
            os.remove(screen)
        result = run([in_root(root, "/usr/bin/veldran-headless"), "search.script"],
                     cwd=elsewhere, env=environment, timeout=60)
        shown = open(screen).read().split("\n--\n")[0] if os.path.exists(screen) else ""
        if result.returncode != 124 or not re.search(rf"ZACAR +{gloss} +421", shown):
            fail(f"veldran-headless with {said}: exit status {result.returncode}, no ZACAR "
                 f"{gloss} on the screen: {shown!r} {result.stderr}")

    # Options pass through the launchers as they are, never taken for a file name.
    version = run(["dpkg-deb", "-f", deb, "Version"]).stdout.strip()
    for program in ["veldran", "veldran-headless", "dictsearch", "pic2png"]:
        result = run([in_root(root, "/usr/bin/" + program), "--version"], cwd=elsewhere,
                     stdin=subprocess.DEVNULL, timeout=30)
        if result.returncode != 0 or not result.stdout.startswith(f"{program} {version}\n"):
            fail(f"{program} --version: exit status {result.returncode}, {result.stdout!r}")
    before = sorted(os.listdir(elsewhere))
    result = run([in_root(root, "/usr/bin/veldran-headless"), "search.script", "--bogus"],
                 cwd=elsewhere, timeout=30)
    if result.returncode != 2 or "unknown option --bogus" not in result.stderr or \
            sorted(os.listdir(elsewhere)) != before:
        fail(f"veldran-headless search.script --bogus: exit status {result.returncode}, "
             f"{result.stderr!r}, files {sorted(os.listdir(elsewhere))}")

    nothing = os.path.join(scratch, "nothing")
    for program in ["dictsearch", "veldran-headless", "veldran"]:
        environment = dict(os.environ, VELDRAN_DATA_DIR=nothing)
        result = run([in_root(root, "/usr/bin/" + program)], cwd=elsewhere, env=environment,
                     stdin=subprocess.DEVNULL, timeout=30)
        message = f"{program}: VELDRAN_DATA_DIR={nothing} is not a directory\n"
        if result.returncode != 1 or result.stderr != message or result.stdout:
            fail(f"{program} with VELDRAN_DATA_DIR at nothing: exit status {result.returncode}, "
                 f"{result.stdout!r} {result.stderr!r}, expected {message!r} and status 1")
        # The options are answered before the data directory is looked at.
        for option, says in [("--version", f"{program} {version}\n"), ("--help", "usage: ")]:
            result = run([in_root(root, "/usr/bin/" + program), option], cwd=elsewhere,
                         env=environment, stdin=subprocess.DEVNULL, timeout=30)
            if result.returncode != 0 or not result.stdout.startswith(says):
                fail(f"{program} {option} with VELDRAN_DATA_DIR at nothing: exit status "
                     f"{result.returncode}, {result.stdout!r} {result.stderr!r}")

    # A script named "-" is standard input, through the launcher as for the driver itself.
    if os.path.exists(os.path.join(elsewhere, "found.txt")):
        os.remove(os.path.join(elsewhere, "found.txt"))
    result = subprocess.run([in_root(root, "/usr/bin/veldran-headless"), "-"],
                            input=open(script, "rb").read(), capture_output=True,
                            cwd=elsewhere, timeout=60)
    if result.returncode != 124 or not os.path.exists(os.path.join(elsewhere, "found.txt")) or \
            os.path.exists(os.path.join(elsewhere, "-")):
        fail(f"veldran-headless - < search.script: exit status {result.returncode}, files "
             f"{sorted(os.listdir(elsewhere))}, {result.stderr!r}")


# --- the systemd units ------------------------------------------------------------------------


def analysis_root(deb, scratch):
    """The unpacked package with the host's own units and its telnet server beside it, so that
    systemd-analyze --root finds what the units refer to."""
    root = unpack(deb, scratch)
    shutil.copytree("/usr/lib/systemd/system", in_root(root, "/lib/systemd/system"),
                    symlinks=True)
    os.makedirs(in_root(root, "/usr/sbin"), exist_ok=True)
    shutil.copy("/usr/sbin/telnetd", in_root(root, "/usr/sbin/telnetd"))
    return root


def unit_files(root):
    return [in_root(root, f"{UNIT_DIR}/{unit}") for unit in
            ["dictsearch.socket", "dictsearch@.service",
             "dictsearch-telnet.socket", "dictsearch-telnet@.service"]]


def check_verify(deb, _, scratch):
    root = analysis_root(deb, scratch)
    environment = dict(os.environ, MANPATH=in_root(root, "/usr/share/man") + ":")
    result = run(["systemd-analyze", "verify", "--man=yes", f"--root={root}"] + unit_files(root),
                 env=environment)
    if result.returncode != 0 or result.stdout or result.stderr:
        fail(f"systemd-analyze verify: exit status {result.returncode}: "
             f"{result.stdout}{result.stderr}")


def check_security(deb, _, scratch):
    root = analysis_root(deb, scratch)
    for unit in unit_files(root):
        if not unit.endswith(".service"):
            continue
        result = run(["systemd-analyze", "security", "--offline=yes", f"--root={root}", unit])
        found = re.search(r"Overall exposure level for (\S+): ([\d.]+) (\w+)", result.stdout)
        if not found:
            fail(f"systemd-analyze security {unit}: {result.stdout}{result.stderr}")
            continue
        name, exposure, rating = found.group(1), float(found.group(2)), found.group(3)
        print(f"{name}: exposure {exposure} {rating}")
        for line in result.stdout.splitlines():
            if line.startswith("✗"):
                print("   ", re.sub(r"\s{2,}", "  ", line))
        if exposure > WORST_EXPOSURE:
            fail(f"{name}: exposure {exposure}, more than {WORST_EXPOSURE}")


def unit_settings(path):
    settings = {}
    for line in open(path):
        line = line.strip()
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            settings[key] = value
    return settings


def unit_environment(settings):
    """The variables a service's Environment= line sets."""
    return dict(word.split("=", 1) for word in shlex.split(settings.get("Environment", "")))


def activated_command(root, socket_unit, service_unit):
    """The service's command line, working directory and environment, with the package's paths
    in `root` (also inside a quoted argument, such as the telnet server's program line) and the
    unit's own ${VARIABLE}s filled in, checked to be what systemd-socket-activate --accept
    --inetd stands in for."""
    sock = unit_settings(in_root(root, f"{UNIT_DIR}/{socket_unit}"))
    service = unit_settings(in_root(root, f"{UNIT_DIR}/{service_unit}"))
    if sock.get("Accept") != "yes" or service.get("StandardInput") != "socket":
        raise RuntimeError(f"{socket_unit} does not hand each connection to a service of its "
                           f"own on standard input and output")
    environment = unit_environment(service)

    def placed(word):
        word = re.sub(r"\$\{(\w+)\}", lambda m: environment.get(m.group(1), ""), word)
        return " ".join(in_root(root, part) if part.startswith("/") and
                        os.path.exists(in_root(root, part)) else part for part in word.split(" "))

    command = [placed(word) for word in shlex.split(service["ExecStart"])]
    cwd = in_root(root, service["WorkingDirectory"]) if "WorkingDirectory" in service else root
    return command, cwd, environment


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_activator(network_test, command, cwd, environment):
    for _ in range(5):
        port = free_port()
        activator = subprocess.Popen(
            ["systemd-socket-activate", "--accept", "--inetd", "-l", f"127.0.0.1:{port}", "--"]
            + command, cwd=cwd, env=dict(os.environ, **environment), start_new_session=True,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if network_test.listening(port):
                return activator, port
            if activator.poll() is not None:
                break
            time.sleep(0.05)
        activator.kill()
        activator.wait()
    raise RuntimeError("systemd-socket-activate did not start listening")


def stop_activator(network_test, activator):
    """Checks that every process the connections started has ended, then ends the activator."""
    deadline = time.monotonic() + 60
    while len(network_test.session_members(activator.pid)) > 1 and time.monotonic() < deadline:
        time.sleep(0.05)
    left = [pid for pid in network_test.session_members(activator.pid) if pid != activator.pid]
    if left:
        fail(f"still running after every caller left: {left}")
    activator.send_signal(signal.SIGTERM)
    try:
        activator.wait(timeout=60)
    except subprocess.TimeoutExpired:
        activator.kill()
        activator.wait()
    for pid in network_test.session_members(activator.pid):
        fail(f"still running after systemd-socket-activate ended: {pid}")
        os.kill(pid, signal.SIGKILL)


def check_raw(deb, source, scratch):
    root = unpack(deb, scratch)
    network_test, _ = dictsearch_session(source, root, 0)
    command, cwd, environment = activated_command(root, "dictsearch.socket",
                                                  "dictsearch@.service")
    sessions = [dictsearch_session(source, root, caller)[1]
                for caller in range(network_test.CALLERS)]
    started = time.monotonic()
    activator, port = start_activator(network_test, command, cwd, environment)
    errors = []
    try:
        callers = [threading.Thread(target=network_test.run_caller,
                                    args=(port, sessions[i], i % 2 == 0, errors, i))
                   for i in range(network_test.CALLERS)]
        callers += [threading.Thread(target=network_test.hang_up, args=(port, i, errors))
                    for i in range(network_test.HANGUPS)]
        for caller in callers:
            caller.start()
        for caller in callers:
            caller.join()
    finally:
        stop_activator(network_test, activator)
    for error in errors:
        fail(error)
    print(f"{network_test.CALLERS} callers at once and {network_test.HANGUPS} that hung up, "
          f"{network_test.CALLERS * network_test.SEARCHES} searches through {' '.join(command)} "
          f"in {time.monotonic() - started:.1f} s")


class TelnetCaller:
    """Debian's telnet client on a pseudo-terminal of its own, as a person would run it."""

    def __init__(self, port, prefix=()):
        """`prefix` runs the client elsewhere, such as inside a container (nsenter ... --)."""
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            command = list(prefix) + ["telnet", "127.0.0.1", str(port)]
            os.execvp(command[0], command)
        self.seen = b""

    def read_until(self, wanted, seconds=60):
        deadline = time.monotonic() + seconds
        while wanted not in self.seen:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise RuntimeError(f"no {wanted!r} after {seconds} s; the screen shows "
                                   f"{self.seen[-300:]!r}")
            try:
                chunk = os.read(self.fd, 4096)
            except OSError:  # the client has ended and closed its terminal
                chunk = b""
            if not chunk:
                raise RuntimeError(f"the client ended before {wanted!r}: {self.seen[-300:]!r}")
            self.seen += chunk

    def type(self, keys):
        for key in keys:
            os.write(self.fd, bytes([key]))
            time.sleep(0.02)

    def ends(self, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if os.waitpid(self.pid, os.WNOHANG)[0] == self.pid:
                return True
            if select.select([self.fd], [], [], 0.05)[0]:
                try:
                    self.seen += os.read(self.fd, 4096)
                except OSError:
                    pass
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        return False


def screen_text(raw):
    """What the caller's screen shows, line by line: the terminal's CR LF (and the CR CR LF of a
    pseudo-terminal that adds its own CR) as LF, telnet's CR NUL as CR, nothing else changed."""
    return raw.replace(b"\r\0", b"\r").replace(b"\0", b"").replace(b"\r\r\n", b"\n") \
        .replace(b"\r\n", b"\n").decode("latin-1")


def check_telnet(deb, source, scratch):
    root = unpack(deb, scratch)
    network_test, _ = dictsearch_session(source, root, 0)
    text = network_test.read_as_text(in_root(root, DATA_DIR + "/eno_sa.dic"))
    command, cwd, environment = activated_command(root, "dictsearch-telnet.socket",
                                                  "dictsearch-telnet@.service")
    activator, port = start_activator(network_test, command, cwd, environment)
    caller = None
    try:
        caller = TelnetCaller(port)
        caller.read_until(b"command: ")
        time.sleep(0.5)  # anything the protocol's bytes would set off arrives by now
        if select.select([caller.fd], [], [], 0)[0]:
            caller.seen += os.read(caller.fd, 4096)
        shown = screen_text(caller.seen)
        if shown.count("VALID COMMANDS:") != 1:
            fail(f"the command list shows {shown.count('VALID COMMANDS:')} times: {shown!r}")
        if network_test.BANNER not in shown:
            fail(f"no banner: {shown!r}")

        caller.type(b"w")
        caller.read_until(b"input string for search: ")
        before = len(caller.seen)
        caller.type(b"madri")
        caller.read_until(b"madri")
        caller.type(b"\r")
        caller.read_until(b"press any key")
        caller.read_until(b"\n", 2)
        answer = screen_text(caller.seen[before:])
        expected = "madri\n" + network_test.string_results(text, "MADRI")
        if not answer.startswith(expected):
            fail(f"the search shows {answer!r}, expected {expected!r}")

        caller.type(b" ")
        caller.read_until(b"command: ")
        caller.type(b"e")
        caller.read_until(b"Connection closed by foreign host.")
        if not caller.ends():
            fail("the telnet client did not end after E")
        caller = None
    except RuntimeError as error:
        fail(str(error))
    finally:
        if caller is not None:
            caller.ends(0)
        stop_activator(network_test, activator)


# --- the atlas -------------------------------------------------------------------------------

ATLAS_DIR = "/usr/share/doc/veldran/atlas"
ATLAS_PAGES = ["index.html", "air.html", "water.html", "fire.html", "earth.html", "all.html",
               "values.html", "air-handout.html", "water-handout.html", "fire-handout.html",
               "earth-handout.html", "compare.html", "kept.html"]


class _Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name == "id":
                self.ids.add(value)
            if name in ("href", "src") and value is not None:
                self.links.append(value)


def _read_links(path):
    reader = _Links()
    with open(path, encoding="utf-8") as page:
        reader.feed(page.read())
    return reader


def check_atlas(deb, _, scratch):
    """The atlas is installed, and every link and picture of its pages leads, as a browser
    resolves it from file://, to a file of the atlas and to an element the page holds."""
    atlas = in_root(unpack(deb, scratch), ATLAS_DIR)
    pages = {}
    for name in ATLAS_PAGES:
        path = os.path.join(atlas, name)
        if not os.path.exists(path):
            fail(f"{ATLAS_DIR}/{name} is not installed")
            continue
        pages[path] = _read_links(path)
    reached = set()
    for path, page in pages.items():
        for link in page.links:
            url = urllib.parse.urljoin("file://" + path, link)
            target = urllib.parse.urlparse(url)
            where = f"{os.path.basename(path)}: {link}"
            if target.scheme != "file":
                fail(f"{where} leaves the atlas")
                continue
            file = urllib.parse.unquote(target.path)
            if os.path.dirname(file) != atlas or not os.path.isfile(file):
                fail(f"{where} leads to no file of the atlas")
                continue
            reached.add(os.path.basename(file))
            if target.fragment:
                ids = pages[file].ids if file in pages else set()
                if target.fragment not in ids:
                    fail(f"{where}: {os.path.basename(file)} has no element {target.fragment}")
    for name in ATLAS_PAGES + ["atlas.css", "atlas.js", "names.js", "air.png", "water.png",
                               "fire.png", "earth.png", "words.js", "letters.js", "study.css",
                               "study.js", "calculator.js", "comparison.js", "keeping.js"]:
        if name not in reached:
            fail(f"no page of the atlas leads to {name}")


CHECKS = {name[len("check_"):]: function for name, function in globals().items()
          if name.startswith("check_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--deb", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    if not os.path.exists(args.deb):
        print(f"{args.deb} has not been built (./run package makes it); skipping")
        return 77
    with tempfile.TemporaryDirectory() as scratch:
        CHECKS[args.check](os.path.abspath(args.deb), os.path.abspath(args.source), scratch)
    print(f"{args.check}: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

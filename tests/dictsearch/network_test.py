#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serving dictsearch to many callers at once through socat, on the loopback interface.

Starts socat on a free 127.0.0.1 port in the run directory, one dictsearch on a raw pty for
each connection, then runs 50 callers at the same time, each a scripted session of 20
searches. Half the callers wait for every prompt before they answer, half type everything
ahead. Every transcript must be exactly what the dictionary gives. Ten more callers hang up
in the middle of their session; afterwards no dictsearch and no socat of this test may be left
running.

Exit status 0 when all is well, 1 on a failure, 77 when socat is not installed.
"""

import argparse
import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time

CALLERS = 50
HANGUPS = 10
SEARCHES = 20
SESSION_SECONDS = 20

BANNER = ("\n\t     ENOCHIAN GEMATRIA DICTIONARY SEARCH UTILITY\n"
          "\n    DISCLAIMER: No warranty is made as to the accuracy of this dictionary!\n\n")
COMMAND_LIST = ("\t\t\t   VALID COMMANDS:\n"
                "       W...SEARCH FOR STRING\tN...SEARCH FOR NUMBER\tE...EXIT\ncommand: ")
BY_STRING = "\nsearch by string\ninput string for search: "
BY_NUMBER = "\nsearching by number\nenter number for search: "
PRESS_ANY_KEY = "\n press any key\n"
LINE_ENDS = ["\r", "\r\n", "\n"]


def crlf(text):
    return text.replace("\n", "\r\n").encode("latin-1")


def read_as_text(path):
    """The dictionary as the program reads it: CR LF as LF, Ctrl-Z ends, 40,000 bytes."""
    data = open(path, "rb").read().decode("latin-1")
    data = data.split("\x1a", 1)[0].replace("\r\n", "\n")
    return data[:40000]


def number_rule(text):
    i = 0
    while i < len(text) and text[i] in " \t":
        i += 1
    negative = False
    if i < len(text) and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    value = 0
    while i < len(text) and "0" <= text[i] <= "9":
        value = (value * 10 + ord(text[i]) - 48) % 65536
        i += 1
    if negative:
        value = -value % 65536
    return value - 65536 if value >= 32768 else value


def line_around(text, at):
    start = text.rfind("\n", 0, at) + 1
    end = text.find("\n", at)
    return start, len(text) if end < 0 else end


def string_results(text, needle):
    out, position, found = "", 0, False
    while True:
        at = text.find(needle, position)
        if at < 0:
            break
        start, end = line_around(text, at)
        out += "\nstring: " + needle + "\t" + text[start:end].replace(".", "")
        found, position = True, end
    if not found:
        out += "string " + needle + " not found\n"
    return out + PRESS_ANY_KEY


def number_results(text, typed):
    target, out, position = number_rule(typed), "", 0
    while position < len(text):
        dot = text.find(".", position)
        if dot < 0:
            break
        start, end = line_around(text, dot)
        if number_rule(text[dot + 1:end]) == target:
            out += text[start:end].replace(".", "") + "\n"
        position = end
    return out or "number not found\n"


def make_session(caller, text):
    """A list of steps (bytes to send, bytes the program answers with before its next read)."""
    rng = random.Random(caller)
    entries = [line.split("\t") for line in text.split("\n") if "\t." in line]
    line_end = LINE_ENDS[caller % len(LINE_ENDS)]
    steps = [(b"", crlf(BANNER + COMMAND_LIST))]
    for search in range(SEARCHES):
        word, _, number = rng.choice(entries)
        if search % 2 == 0:
            typed = rng.choice([word, word.lower(), word[:3], word + "QQ"])
            steps.append((rng.choice(b"wW").to_bytes(1, "big"), crlf(BY_STRING)))
            steps.append(((typed + line_end).encode(), crlf(string_results(text, typed.upper()))))
            steps.append((b" ", crlf(COMMAND_LIST)))
        else:
            typed = rng.choice([number.lstrip("."), " " + number.lstrip("."), "7", "31999"])
            steps.append((rng.choice(b"nN").to_bytes(1, "big"), crlf(BY_NUMBER)))
            steps.append(((typed + line_end).encode(),
                          crlf(number_results(text, typed) + COMMAND_LIST)))
    steps.append((b"e", b""))
    return steps


def run_caller(port, steps, interactive, failures, caller):
    expected = b"".join(answer for _, answer in steps)
    received = b""
    deadline = time.monotonic() + SESSION_SECONDS
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=SESSION_SECONDS) as conn:
            if not interactive:
                conn.sendall(b"".join(sent for sent, _ in steps))
            awaited = 0
            for sent, answer in steps:
                if interactive and sent:
                    conn.sendall(sent)
                awaited += len(answer)
                while interactive and len(received) < awaited:
                    conn.settimeout(max(deadline - time.monotonic(), 0.1))
                    chunk = conn.recv(65536)
                    if not chunk:
                        break
                    received += chunk
            while True:
                conn.settimeout(max(deadline - time.monotonic(), 0.1))
                chunk = conn.recv(65536)
                if not chunk:
                    break
                received += chunk
    except OSError as error:
        failures.append(f"caller {caller}: {error!r} after {len(received)} bytes")
        return
    if received != expected:
        at = next((i for i, (a, b) in enumerate(zip(received, expected)) if a != b),
                  min(len(received), len(expected)))
        failures.append(f"caller {caller}: transcript differs at byte {at}: "
                        f"got {received[at - 40:at + 40]!r}, expected {expected[at - 40:at + 40]!r}")


def hang_up(port, caller, failures):
    """Connects, waits for the first prompt (every second caller), starts a search and leaves."""
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=SESSION_SECONDS) as conn:
            if caller % 2 == 0:
                received = b""
                while not received.endswith(b"command: "):
                    chunk = conn.recv(65536)
                    if not chunk:
                        break
                    received += chunk
                conn.sendall(b"wBIT")
    except OSError as error:
        failures.append(f"hanging-up caller {caller}: {error!r}")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listening(port):
    hex_port = f":{port:04X}"
    with open("/proc/net/tcp") as table:
        for row in table.readlines()[1:]:
            fields = row.split()
            if fields[1].endswith(hex_port) and fields[3] == "0A":
                return True
    return False


def session_members(session_id):
    """Process ids in the session `session_id` (socat and everything it started)."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            stat = open(f"/proc/{entry}/stat").read()
        except OSError:
            continue
        fields = stat[stat.rfind(")") + 2:].split()
        if fields[0] != "Z" and int(fields[3]) == session_id:
            members.append(int(entry))
    return members


def start_socat(program, run_dir):
    for _ in range(5):
        port = free_port()
        server = subprocess.Popen(
            ["socat", f"TCP-LISTEN:{port},bind=127.0.0.1,reuseaddr,fork,backlog=128",
             f"EXEC:{program},pty,rawer"],
            cwd=run_dir, start_new_session=True, stdin=subprocess.DEVNULL)
        for _ in range(100):
            if listening(port):
                return server, port
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
        server.wait()
    raise RuntimeError("socat did not start listening")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--run-dir", required=True)
    args = parser.parse_args()
    if shutil.which("socat") is None:
        print("socat is not installed (Debian package socat); skipping")
        return 77

    text = read_as_text(os.path.join(args.run_dir, "eno_sa.dic"))
    sessions = [make_session(caller, text) for caller in range(CALLERS)]
    started = time.monotonic()
    server, port = start_socat(os.path.abspath(args.program), args.run_dir)
    failures = []
    try:
        callers = [threading.Thread(target=run_caller,
                                    args=(port, sessions[i], i % 2 == 0, failures, i))
                   for i in range(CALLERS)]
        callers += [threading.Thread(target=hang_up, args=(port, i, failures))
                    for i in range(HANGUPS)]
        for caller in callers:
            caller.start()
        for caller in callers:
            caller.join()
        deadline = time.monotonic() + 5
        while len(session_members(server.pid)) > 1 and time.monotonic() < deadline:
            time.sleep(0.05)
        left = [pid for pid in session_members(server.pid) if pid != server.pid]
        if left:
            failures.append(f"still running after every caller left: {left}")
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
        for pid in session_members(server.pid):
            failures.append(f"still running after socat ended: {pid}")
            os.kill(pid, signal.SIGKILL)

    for failure in failures:
        print(failure)
    searches = CALLERS * SEARCHES
    print(f"{CALLERS} callers, {searches} searches on port {port} in "
          f"{time.monotonic() - started:.1f} s: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

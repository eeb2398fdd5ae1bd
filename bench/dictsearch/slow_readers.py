# SPDX-License-Identifier: MIT
"""How dictsearch's idle limit treats callers who read at different speeds, over each link a
served dictsearch may have: a socket pair, loopback TCP (the system's own buffer sizes), a pipe
and a pseudo-terminal. Each caller sends 40 searches at once, each answered with about 11 KB,
then takes READ bytes every 0.3 s and sends nothing more; the limit is LIMIT seconds.

For each link and speed it reports how the session ended: "served" when every answer and the
farewell arrived (the caller was ended as quiet, once it had taken everything), "cut" when the
program gave the rest up as unread, "running" when it was still serving at the end of the run;
the bytes and answer lines taken; and when the end came, counted from the searches sent. A caller
whose taking the kernel's count does not show is ended at the limit and at most half a second
more (a look's wait), counted from the last byte the count showed taken.
Usage: /usr/bin/python3 bench/dictsearch/slow_readers.py [PROGRAM] [LIMIT] [RUN_SECONDS]
(PROGRAM defaults to build/bin/dictsearch)"""

import os
import pty
import select
import socket
import subprocess
import sys
import tempfile
import threading
import time
import tty

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PROGRAM = os.path.abspath(
    sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "bin", "dictsearch"))
LIMIT = sys.argv[2] if len(sys.argv) > 2 else "2"
RUN_SECONDS = float(sys.argv[3]) if len(sys.argv) > 3 else 20.0
SPEEDS = [1, 16, 256, 4096, 65536]
LINKS = ["socket pair", "TCP", "pipe", "pseudo-terminal"]
FAREWELL = b"\r\nreturning to BBS\r\n"


def open_link(link):
    """Returns (program_in, program_out, caller_send, caller_receive)."""
    if link == "socket pair":
        caller, program = socket.socketpair()
        return program.detach(), None, caller, caller
    if link == "TCP":
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        caller = socket.create_connection(listener.getsockname())
        program, _ = listener.accept()
        listener.close()
        return program.detach(), None, caller, caller
    if link == "pipe":
        in_read, in_write = os.pipe()
        out_read, out_write = os.pipe()
        return in_read, out_write, in_write, out_read
    master, slave = pty.openpty()
    tty.setraw(master)
    return slave, None, master, master


def fileno(end):
    return end if isinstance(end, int) else end.fileno()


def run(link, speed, directory, results):
    program_in, program_out, send, receive = open_link(link)
    out = program_out if program_out is not None else program_in
    process = subprocess.Popen([PROGRAM], stdin=program_in, stdout=out, cwd=directory,
                               env=dict(os.environ, DICTSEARCH_IDLE_SECONDS=LIMIT))
    os.close(program_in)
    if program_out is not None:
        os.close(program_out)
    os.write(fileno(send), b"wbitom\n " * 40)
    ended = []
    watcher = threading.Thread(target=lambda: (process.wait(), ended.append(time.monotonic())))
    watcher.start()
    taken = b""
    read_times = []
    start = time.monotonic()
    while time.monotonic() - start < RUN_SECONDS:
        time.sleep(0.3)
        ready, _, _ = select.select([fileno(receive)], [], [], 0)
        got = b""
        if ready:
            try:
                got = os.read(fileno(receive), speed)
            except OSError:
                pass
            if got:
                taken += got
                read_times.append(time.monotonic())
        if ended and not got:
            break  # ended, and what it had written before is all taken
    if process.poll() is None:
        process.kill()
    watcher.join()
    lines = taken.count(b"string: BITOM")
    if ended and ended[0] - start < RUN_SECONDS:
        outcome = "served" if taken.endswith(FAREWELL) else "cut"
    else:
        outcome = "running"
    after = f"{ended[0] - start:.1f} s" if outcome != "running" else "-"
    results[(link, speed)] = (outcome, len(taken), lines, after)
    for end in {id(send): send, id(receive): receive}.values():
        if isinstance(end, int):
            os.close(end)
        else:
            end.close()


def main():
    with tempfile.TemporaryDirectory() as directory:
        lines = "".join(f"BITOM{i:04d}\tFIRE AND MORE FIRE\t.{i}\r\n" for i in range(300))
        with open(os.path.join(directory, "eno_sa.dic"), "w") as dictionary:
            dictionary.write("TEST DICTIONARY\r\n" + lines)
        results = {}
        threads = [threading.Thread(target=run, args=(link, speed, directory, results))
                   for link in LINKS for speed in SPEEDS]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    print(f"limit {LIMIT} s, 40 searches, a read every 0.3 s, runs of at most {RUN_SECONDS:.0f} s")
    print(f"{'link':<16} {'read':>6} {'outcome':<8} {'bytes':>8} {'lines':>7} "
          f"{'ended at':>9}")
    for link in LINKS:
        for speed in SPEEDS:
            outcome, count, lines, after = results[(link, speed)]
            print(f"{link:<16} {speed:>6} {outcome:<8} {count:>8} {lines:>7} {after:>9}")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""How long after the idle limit dictsearch ends a caller who reads nothing: a socket pair and a
loopback TCP connection whose program end has a send buffer of 4,096 bytes, k searches sent at
once (k = 0 to 39) and nothing ever read. Each run's time from the searches sent to the
program's end, and the longest and the middle one of each link; the goal is the limit and at
most half a second (a look's wait).
Usage: /usr/bin/python3 bench/dictsearch/end_after_limit.py [PROGRAM] [LIMIT]
(PROGRAM defaults to build/bin/dictsearch)"""

import os
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PROGRAM = os.path.abspath(
    sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "bin", "dictsearch"))
LIMIT = sys.argv[2] if len(sys.argv) > 2 else "1"
LINKS = ["socket pair", "TCP"]


def connect(link):
    if link == "socket pair":
        return socket.socketpair()
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    caller = socket.create_connection(listener.getsockname())
    program, _ = listener.accept()
    listener.close()
    return caller, program


def run(link, searches, directory, results):
    caller, program = connect(link)
    program.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4096 // 2)  # the kernel doubles it
    process = subprocess.Popen([PROGRAM], stdin=program, stdout=program, cwd=directory,
                               env=dict(os.environ, DICTSEARCH_IDLE_SECONDS=LIMIT))
    program.close()
    caller.sendall(b"wbitom\n " * searches)
    sent = time.monotonic()
    process.wait()
    results[(link, searches)] = time.monotonic() - sent
    caller.close()


def main():
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "eno_sa.dic"), "w") as dictionary:
            dictionary.write("TEST DICTIONARY\r\nBITOM\tFIRE\t.194\r\n")
        results = {}
        threads = [threading.Thread(target=run, args=(link, k, directory, results))
                   for link in LINKS for k in range(40)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    print(f"limit {LIMIT} s, send buffer 4,096 bytes, k searches and no reading")
    for link in LINKS:
        times = [results[(link, k)] for k in range(40)]
        late = sum(t > float(LIMIT) + 0.55 for t in times)
        print(f"{link}: longest {max(times):.2f} s, middle {statistics.median(times):.2f} s, "
              f"later than the limit and 0.5 s: {late} of 40")
        print("  " + " ".join(f"{k}:{t:.2f}" for k, t in enumerate(times)))


if __name__ == "__main__":
    main()

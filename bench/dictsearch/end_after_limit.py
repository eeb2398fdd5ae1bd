# SPDX-License-Identifier: MIT
"""How long after the idle limit dictsearch ends a caller who reads nothing: a socket pair whose
program end has a send buffer of 4,096 bytes, k searches sent at once (k = 0 to 39) and nothing
ever read. Each run's time from the searches sent to the program's end, and the longest and the
middle one; the goal is the limit and at most half a second (a look's wait).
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


def run(searches, directory, results):
    caller, program = socket.socketpair()
    program.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4096 // 2)  # the kernel doubles it
    process = subprocess.Popen([PROGRAM], stdin=program, stdout=program, cwd=directory,
                               env=dict(os.environ, DICTSEARCH_IDLE_SECONDS=LIMIT))
    program.close()
    caller.sendall(b"wbitom\n " * searches)
    sent = time.monotonic()
    process.wait()
    results[searches] = time.monotonic() - sent
    caller.close()


def main():
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "eno_sa.dic"), "w") as dictionary:
            dictionary.write("TEST DICTIONARY\r\nBITOM\tFIRE\t.194\r\n")
        results = {}
        threads = [threading.Thread(target=run, args=(k, directory, results)) for k in range(40)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    times = [results[k] for k in range(40)]
    print(f"limit {LIMIT} s, send buffer 4,096 bytes, k searches and no reading")
    print(" ".join(f"{k}:{t:.2f}" for k, t in enumerate(times)))
    print(f"longest {max(times):.2f} s, middle {statistics.median(times):.2f} s, "
          f"over the limit and 0.5 s: {sum(t > float(LIMIT) + 0.5 for t in times)} of 40")


if __name__ == "__main__":
    main()

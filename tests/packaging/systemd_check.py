#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Debian package under a real systemd, as an administrator meets it: a Debian 12 root made
with mmdebstrap (the package's dependencies, read from its control file, with systemd, the telnet
server and client, socat and the SSH server), booted with systemd-nspawn on a private network,
the package installed there with apt. First, before it boots, the package installs, removes and
purges cleanly in it with no systemd running, as in a chroot. Then, booted:

  install     the units are there, disabled and inactive, and nothing listens
  raw         systemctl enable --now dictsearch.socket: a caller's session is byte for byte what
              the dictionary gives, and its service runs as a dynamic user; a reinstall (the
              upgrade path) leaves a caller's session running
  idle        a drop-in of 2 seconds: a silent caller is ended with "returning to BBS", one who
              types once a second for 5 seconds is not; through the telnet server too
  own data    a drop-in with VELDRAN_DATA_DIR at an empty directory, for each unit: the caller
              sees the program's message, the instance fails, the journal names the file
  hang-up     a telnet caller who hangs up without E, or leaves with Ctrl+C, fails nothing
  ssh         the example Match block installed for a system user with a key: with a terminal
              and without, a session byte for byte as the raw socket's (the typed line echoed
              on the terminal), E leaves; "ssh host ls" runs dictsearch; -R refused, nothing
              through -L; Ctrl+C and a hang-up leave no process; the idle limit ends a silent
              caller; root's and nobody's sshd settings unchanged
  ssh idle    with the block's UnusedConnectionTimeout made 2 s in a drop-in, 20 ssh -N
              connections all end; ssh -T and ssh -tt callers are served as before
  remove      apt remove stops the sockets and the callers' services: nothing listens or runs;
              the package installed again, the sockets enabled before listen again
  purge       apt purge leaves no link and no systemd state of the package

The root is cached under the cache directory, keyed by the list of packages it holds; each run
unpacks a fresh copy. The container is powered off at the end, whatever happens.

Usage: systemd_check.py --deb DEB --cache DIR
Exit status 0 when all is well, 1 on a failure.
"""

import argparse
import glob
import hashlib
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests/dictsearch"))
import network_test  # noqa: E402
from package_test import TelnetCaller, screen_text  # noqa: E402

SUITE = "bookworm"
MIRROR = "http://deb.debian.org/debian"
BESIDE_THE_PACKAGE = ["systemd", "systemd-sysv", "dbus", "inetutils-telnetd", "telnet", "socat",
                      "openssh-server", "adduser"]
RAW_PORT, TELNET_PORT = 2324, 2323
SSH_USER = "dictsearch-ssh"
SSH_BLOCK = "/etc/ssh/sshd_config.d/dictsearch-ssh.conf"
SSH_EXAMPLE = "/usr/share/doc/veldran/examples/dictsearch-ssh.conf"
CALLER_KEY = "/root/caller-key"
DATA_DIR = "/usr/share/veldran"
IDLE_FAREWELL = b"\r\nreturning to BBS\r\n"
START = network_test.crlf(network_test.BANNER + network_test.COMMAND_LIST)
LIST = network_test.crlf(network_test.COMMAND_LIST)

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def step(title):
    print(f"== {title}", flush=True)


# --- the root ---------------------------------------------------------------------------------


def package_list(deb):
    """The package's dependencies (the first of each set of alternatives, without versions) and
    what the check needs beside them, sorted."""
    depends = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], capture_output=True, text=True,
                             check=True).stdout
    names = {re.split(r"[\s(:]", entry.split("|")[0].strip())[0]
             for entry in depends.split(",") if entry.strip()}
    return sorted(names | set(BESIDE_THE_PACKAGE))


def cached_root(cache, packages):
    """The tarball of the root for `packages`, made with mmdebstrap unless it is cached. Roots
    for another list are removed."""
    key = hashlib.sha256(" ".join(packages).encode()).hexdigest()[:16]
    tarball = os.path.join(cache, f"systemd-root-{key}.tar")
    for old in glob.glob(os.path.join(cache, "systemd-root-*.tar")):
        if old != tarball:
            os.remove(old)
    if os.path.exists(tarball):
        print(f"cached root {tarball}")
        return tarball
    started = time.monotonic()
    partial = tarball + ".partial"
    subprocess.run(["mmdebstrap", "--quiet", "--variant=minbase", "--format=tar",
                    "--include=" + ",".join(packages), SUITE, partial, MIRROR], check=True)
    os.replace(partial, tarball)
    print(f"made {tarball} with mmdebstrap in {time.monotonic() - started:.0f} s")
    return tarball


# --- the container ----------------------------------------------------------------------------


class Container:
    """A booted copy of the root. Commands run in it through nsenter into its systemd's
    namespaces."""

    def __init__(self, root, log_path):
        self.root = root
        self.log = open(log_path, "w")
        self.nspawn = subprocess.Popen(
            ["systemd-nspawn", "-q", "--register=no", "--keep-unit", "-D", root, "-b",
             "--console=pipe", "--private-network"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
            start_new_session=True)
        self.pid = None
        deadline = time.monotonic() + 30
        while self.pid is None and time.monotonic() < deadline:
            if self.nspawn.poll() is not None:
                raise RuntimeError(f"systemd-nspawn ended with {self.nspawn.returncode}; see "
                                   f"{log_path}")
            for children in glob.glob(f"/proc/{self.nspawn.pid}/task/*/children"):
                for child in open(children).read().split():
                    if open(f"/proc/{child}/comm").read().strip() == "systemd":
                        self.pid = child
            time.sleep(0.1)
        if self.pid is None:
            raise RuntimeError("the container's systemd did not start")
        state = self.run("systemctl is-system-running --wait", check=False, timeout=90)
        print(f"container booted: {state.stdout.strip()}")

    def prefix(self):
        return ["nsenter", "-t", self.pid, "-m", "-u", "-i", "-n", "-p", "--"]

    def environment(self):
        return {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "LANG": "C.UTF-8", "TERM": "xterm",
                "SYSTEMD_PAGER": "", "SYSTEMD_COLORS": "0", "DEBIAN_FRONTEND": "noninteractive"}

    def run(self, command, check=True, timeout=120):
        """Runs a shell command in the container; with `check`, a failure is reported."""
        result = subprocess.run(self.prefix() + ["sh", "-c", command], capture_output=True,
                                text=True, env=self.environment(), timeout=timeout)
        if check and result.returncode != 0:
            fail(f"in the container, {command!r}: exit status {result.returncode}: "
                 f"{result.stdout}{result.stderr}")
        return result

    def write(self, path, text):
        self.run(f"mkdir -p {os.path.dirname(path)} && cat > {path} <<'EOF'\n{text}EOF")

    def power_off(self):
        if self.nspawn.poll() is None and self.pid is not None:
            subprocess.run(self.prefix() + ["systemctl", "poweroff"], env=self.environment(),
                           capture_output=True, timeout=30)
        try:
            self.nspawn.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(self.nspawn.pid, signal.SIGKILL)
            self.nspawn.wait()
        self.log.close()


class RawCaller:
    """socat in the container, connected to the raw socket: bytes in, bytes out, nothing
    translated. Given a `command`, that client runs instead (ssh), on the same pipes."""

    def __init__(self, container, port=RAW_PORT, command=None):
        # socat -t: once the program closes the connection, socat ends at once rather than
        # waiting for the test's side to end too.
        command = command or ["socat", "-t", "0.2", "-", f"TCP:127.0.0.1:{port}"]
        self.process = subprocess.Popen(
            container.prefix() + command,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env=container.environment())
        self.seen = b""
        self.closed = False

    def send(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def read(self, seconds):
        """What arrives within `seconds`, stopping early when the connection closes."""
        deadline = time.monotonic() + seconds
        got = b""
        while not self.closed:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.process.stdout], [], [], left)[0]:
                break
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                self.closed = True
            got += chunk
        self.seen += got
        return got

    def read_exactly(self, count, seconds=60):
        deadline = time.monotonic() + seconds
        got = b""
        while len(got) < count and not self.closed and time.monotonic() < deadline:
            if select.select([self.process.stdout], [], [], deadline - time.monotonic())[0]:
                chunk = os.read(self.process.stdout.fileno(), count - len(got))
                if not chunk:
                    self.closed = True
                got += chunk
        self.seen += got
        return got

    def client_pid(self):
        """The client's own process: nsenter, entering a PID namespace, runs it as its child."""
        for children in glob.glob(f"/proc/{self.process.pid}/task/*/children"):
            for child in open(children).read().split():
                return int(child)
        return None

    def hang_up(self):
        """The client ends at once, as when a caller's machine drops the connection."""
        pid = self.client_pid()
        if pid is not None:
            os.kill(pid, signal.SIGKILL)

    def end(self):
        if self.process.stdin and not self.process.stdin.closed:
            try:
                self.process.stdin.close()
            except BrokenPipeError:
                pass
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.hang_up()
            self.process.kill()
            self.process.wait()


def listeners(container):
    """The TCP ports listened on in the container."""
    text = container.run("cat /proc/net/tcp /proc/net/tcp6").stdout
    ports = set()
    for line in text.splitlines()[1:]:
        fields = line.split()
        if len(fields) > 3 and fields[3] == "0A":
            ports.add(int(fields[1].rsplit(":", 1)[1], 16))
    return ports


def units_now(container, pattern):
    result = container.run(f"systemctl list-units --all --plain --no-legend '{pattern}'")
    return [line.split()[0] for line in result.stdout.splitlines() if line.strip()]


def journal(container, unit_pattern):
    return container.run(f"journalctl --no-pager -o cat -u '{unit_pattern}'").stdout


def wait_until(condition, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return condition()


# --- the checks -------------------------------------------------------------------------------


def check_install(box, deb_name):
    step("install")
    result = box.run(f"apt-get install -y -q /var/tmp/{deb_name}", timeout=300)
    if result.returncode != 0:
        raise RuntimeError("the package does not install")
    files = box.run("systemctl list-unit-files --no-legend --plain 'dictsearch*'").stdout
    states = dict(line.split()[:2] for line in files.splitlines() if line.strip())
    expected = {"dictsearch.socket": "disabled", "dictsearch-telnet.socket": "disabled",
                "dictsearch@.service": "static", "dictsearch-telnet@.service": "static"}
    if states != expected:
        fail(f"after install the unit files are {states}, expected {expected}")
    for unit in ["dictsearch.socket", "dictsearch-telnet.socket"]:
        active = box.run(f"systemctl is-active {unit}", check=False).stdout.strip()
        if active != "inactive":
            fail(f"{unit} is {active} after install")
    if {RAW_PORT, TELNET_PORT} & listeners(box):
        fail(f"after install something listens: {listeners(box)}")


def session_steps(box):
    text = network_test.read_as_text(os.path.join(box.root, DATA_DIR.lstrip("/"), "eno_sa.dic"))
    return network_test.make_session(3, text)


def check_raw(box, deb_name):
    step("raw socket")
    box.run("systemctl enable --now dictsearch.socket")
    if not wait_until(lambda: RAW_PORT in listeners(box)):
        fail("dictsearch.socket does not listen after enable --now")
        return
    caller = RawCaller(box)
    steps = session_steps(box)
    try:
        for number, (keys, answer) in enumerate(steps):
            caller.send(keys)
            got = caller.read_exactly(len(answer))
            if got != answer:
                fail(f"step {number} of the session ({keys!r}): got {got[:300]!r}, expected "
                     f"{answer[:300]!r}")
                break
            if number == 0:
                check_dynamic_user(box)
        caller.read(5)
        if not caller.closed:
            fail("the connection stays open after E")
        print(f"a session of {len(steps)} steps, {len(caller.seen)} bytes, exact")
    finally:
        caller.end()

    # The upgrade path: a reinstall while a caller is in a session leaves the session running.
    caller = RawCaller(box)
    try:
        if caller.read_exactly(len(START)) != START:
            fail(f"a second caller sees {caller.seen[:300]!r}")
        box.run(f"apt-get install -y -q --reinstall /var/tmp/{deb_name}", timeout=300)
        caller.send(b"x")
        if caller.read_exactly(len(LIST)) != LIST:
            fail(f"a session in progress during a reinstall got {caller.seen[-300:]!r}")
        caller.send(b"e")
        caller.read(5)
        active = box.run("systemctl is-active dictsearch.socket", check=False).stdout.strip()
        enabled = box.run("systemctl is-enabled dictsearch.socket", check=False).stdout.strip()
        if (active, enabled) != ("active", "enabled"):
            fail(f"after a reinstall dictsearch.socket is {active} and {enabled}")
    finally:
        caller.end()


def check_dynamic_user(box):
    """Called while a caller is connected: its service runs as a user of systemd's dynamic
    range, with no entry in /etc/passwd."""
    instances = units_now(box, "dictsearch@*.service")
    if len(instances) != 1:
        fail(f"one caller, but the instances are {instances}")
        return
    shown = box.run(f"systemctl show -p MainPID,DynamicUser {instances[0]}").stdout
    settings = dict(line.split("=", 1) for line in shown.splitlines() if "=" in line)
    status = box.run(f"cat /proc/{settings.get('MainPID', '0')}/status", check=False).stdout
    uid = re.search(r"^Uid:\s+(\d+)", status, re.M)
    uid = int(uid.group(1)) if uid else -1
    in_passwd = box.run(f"grep -c ':{uid}:' /etc/passwd", check=False).stdout.strip()
    if settings.get("DynamicUser") != "yes" or not 61184 <= uid <= 65519 or in_passwd != "0":
        fail(f"the caller's service runs as uid {uid} ({settings}), not as a dynamic user")
    else:
        print(f"the caller's service runs as dynamic uid {uid}")


def drop_in(box, unit, name, text):
    box.write(f"/etc/systemd/system/{unit}.d/{name}.conf", text)
    box.run("systemctl daemon-reload")


def remove_drop_in(box, unit, name):
    box.run(f"rm -f /etc/systemd/system/{unit}.d/{name}.conf && systemctl daemon-reload")


def telnet_prefix(box):
    return ["env", "-i"] + [f"{k}={v}" for k, v in box.environment().items()] + box.prefix()


def check_idle(box):
    step("idle limit")
    box.run("systemctl enable --now dictsearch-telnet.socket")
    wait_until(lambda: TELNET_PORT in listeners(box))
    for unit in ["dictsearch@.service", "dictsearch-telnet@.service"]:
        drop_in(box, unit, "idle", "[Service]\nEnvironment=DICTSEARCH_IDLE_SECONDS=2\n")

    caller = RawCaller(box)
    try:
        started = time.monotonic()
        got = caller.read(60)
        took = time.monotonic() - started
        if got != START + IDLE_FAREWELL or not caller.closed:
            fail(f"a silent caller with a limit of 2 s got {got[-300:]!r} in {took:.1f} s, "
                 f"connection {'closed' if caller.closed else 'open'}")
        else:
            print(f"a silent caller was ended after {took:.1f} s")
    finally:
        caller.end()

    caller = RawCaller(box)
    try:
        expected = START
        for _ in range(6):  # a key at 0, 1, 2, 3, 4 and 5 seconds: the list again each time
            caller.send(b"x")
            expected += LIST
            caller.read(1)
        caller.send(b"e")
        caller.read(5)
        if caller.seen != expected or not caller.closed:
            fail(f"a caller typing once a second got {caller.seen[-300:]!r}")
        else:
            print("a caller typing once a second for 5 seconds kept the session")
    finally:
        caller.end()

    # Through the telnet server, which passes the setting on to dictsearch.
    caller = TelnetCaller(TELNET_PORT, telnet_prefix(box))
    try:
        caller.read_until(b"command: ")
        started = time.monotonic()
        caller.read_until(b"Connection closed by foreign host.", 60)
        shown = screen_text(caller.seen)
        if not shown.endswith("command: \nreturning to BBS\nConnection closed by foreign host.\n"):
            fail(f"a silent telnet caller sees {shown[-200:]!r}")
        else:
            print(f"a silent telnet caller was ended after {time.monotonic() - started:.1f} s")
    except RuntimeError as error:
        fail(f"a silent telnet caller: {error}")
    finally:
        caller.ends(30)
    for unit in ["dictsearch@.service", "dictsearch-telnet@.service"]:
        remove_drop_in(box, unit, "idle")


def check_own_data(box):
    step("VELDRAN_DATA_DIR at an empty directory")
    box.run("mkdir -p /srv/empty-dictionary && chmod 755 /srv/empty-dictionary")
    setting = "[Service]\nEnvironment=VELDRAN_DATA_DIR=/srv/empty-dictionary\n"
    logged = "dictionary /srv/empty-dictionary/eno_sa.dic cannot be opened: " \
             "No such file or directory"
    message = b"\r\ncould not open dictionary file\r\nreturning to BBS\r\n"

    drop_in(box, "dictsearch@.service", "data", setting)
    lines_before = program_log(box).count(logged)
    caller = RawCaller(box)
    try:
        got = caller.read(5)
        if got != message or not caller.closed:
            fail(f"a raw caller with an empty data directory gets {got!r}")
    finally:
        caller.end()
    check_failed_with_log(box, "dictsearch@*.service", logged, lines_before)
    remove_drop_in(box, "dictsearch@.service", "data")

    drop_in(box, "dictsearch-telnet@.service", "data", setting)
    lines_before = program_log(box).count(logged)
    caller = TelnetCaller(TELNET_PORT, telnet_prefix(box))
    try:
        caller.read_until(b"Connection closed by foreign host.")
        shown = screen_text(caller.seen)
        if "\ncould not open dictionary file\nreturning to BBS\nConnection closed" not in shown:
            fail(f"a telnet caller with an empty data directory sees {shown!r}")
    except RuntimeError as error:
        fail(f"a telnet caller with an empty data directory: {error}")
    finally:
        caller.ends(30)
    check_failed_with_log(box, "dictsearch-telnet@*.service", logged, lines_before)
    remove_drop_in(box, "dictsearch-telnet@.service", "data")


def check_failed_with_log(box, pattern, logged, lines_before):
    """The instance of `pattern` failed with status 66, and the journal holds one more line of
    the program's own. Failed instances are collected at once (CollectMode=), so the journal is
    what tells. The line is looked for by the program's name: journald cannot always tell the
    unit of a process that has already ended."""
    def seen():
        text = journal(box, pattern)
        return "status=66" in text and "Failed with result 'exit-code'" in text and \
            program_log(box).count(logged) == lines_before + 1
    if not wait_until(seen):
        fail(f"{pattern}: no failure with status 66 and {logged!r} in the journal:\n"
             f"{journal(box, pattern)[-1500:]}\n{program_log(box)}")
    else:
        print(f"{pattern}: failed with status 66; the journal says: {logged}")


def program_log(box):
    return box.run("journalctl --no-pager -o cat -t dictsearch").stdout


def check_hang_up(box):
    step("telnet callers who hang up")
    for how in ["hangs up", "types Ctrl+C"]:
        caller = TelnetCaller(TELNET_PORT, telnet_prefix(box))
        try:
            caller.read_until(b"command: ")
            instances = units_now(box, "dictsearch-telnet@*.service")
            if how == "hangs up":
                os.kill(caller.pid, signal.SIGKILL)
            else:
                caller.type(b"\x03")
                caller.read_until(b"Connection closed by foreign host.")
        except RuntimeError as error:
            fail(f"a telnet caller who {how}: {error}")
            instances = []
        finally:
            caller.ends(30)
        if len(instances) != 1:
            fail(f"a telnet caller who {how}: the instances are {instances}")
            continue

        def ended():
            return "Deactivated successfully" in journal(box, instances[0])
        wait_until(ended)
        text = journal(box, instances[0])
        failed = box.run("systemctl list-units --failed --plain --no-legend 'dictsearch*'").stdout
        if not ended() or "Failed" in text or failed.strip():
            fail(f"a telnet caller who {how}: {instances[0]} logged {text[-800:]!r}; failed "
                 f"units: {failed!r}")
        else:
            print(f"a telnet caller who {how}: {instances[0]} deactivated successfully")


def ssh_command(*options, command=None, quiet=True):
    """The caller's ssh client, logging in with its key; `quiet` leaves out its own messages."""
    return ["ssh"] + (["-q"] if quiet else []) + ["-i", CALLER_KEY, "-o", "BatchMode=yes",
            "-o", "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null",
            *options, f"{SSH_USER}@127.0.0.1"] + ([command] if command else [])


def sshd_settings(box, user):
    return box.run(f"sshd -T -C user={user},host=localhost,addr=127.0.0.1").stdout


def reload_ssh(box):
    """The server reads its settings again; it listens again once it has."""
    box.run("systemctl reload ssh")
    time.sleep(0.5)
    if not wait_until(lambda: 22 in listeners(box)):
        fail("the SSH server does not listen after a reload")


def ssh_session(box, terminal):
    """A whole session over SSH, with a terminal (ssh -tt) or without (ssh -T): each answer
    byte for byte what the raw socket gives, a typed line echoed on the terminal, E leaves."""
    how = "ssh -tt" if terminal else "ssh -T"
    caller = RawCaller(box, command=ssh_command("-tt" if terminal else "-T"))
    steps = session_steps(box)
    try:
        for number, (keys, answer) in enumerate(steps):
            line = keys.endswith((b"\r", b"\n"))
            if terminal and line:
                # The program takes its terminal's own mode for a line right after the prompt.
                time.sleep(0.2)
            caller.send(keys)
            # A terminal echoes a typed line, its Enter as CR LF.
            expected = (keys.rstrip(b"\r\n") + b"\r\n" if terminal and line else b"") + answer
            got = caller.read_exactly(len(expected))
            if got != expected:
                fail(f"{how}, step {number} ({keys!r}): got {got[:300]!r}, expected "
                     f"{expected[:300]!r}")
                caller.hang_up()
                return
        caller.read(5)
        status = caller.process.wait(timeout=10)
        if not caller.closed or status != 0:
            fail(f"{how}: after E the connection is {'closed' if caller.closed else 'open'}, "
                 f"ssh ends with {status}")
        else:
            print(f"{how}: a session of {len(steps)} steps, {len(caller.seen)} bytes, exact; "
                  "E leaves")
    finally:
        caller.end()


def no_process_left(box, what):
    def none():
        return box.run(f"pgrep -u {SSH_USER}", check=False).stdout.strip() == ""
    if not wait_until(none):
        left = box.run(f"ps -u {SSH_USER} -o pid,args", check=False).stdout
        fail(f"{what}: processes of {SSH_USER} are left: {left}")
    else:
        print(f"{what}: no process left")


def check_ssh(box):
    step("callers over SSH")
    others = {user: sshd_settings(box, user) for user in ["root", "nobody"]}
    box.run(f"install -d -m 755 /var/lib/{SSH_USER} && adduser --quiet --system --group "
            f"--home /var/lib/{SSH_USER} --no-create-home --shell /bin/sh {SSH_USER}")
    box.run(f"ssh-keygen -q -t ed25519 -N '' -f {CALLER_KEY}")
    box.run(f"install -m 644 {CALLER_KEY}.pub /etc/ssh/{SSH_USER}.keys")
    box.run(f"cp {SSH_EXAMPLE} {SSH_BLOCK}")
    reload_ssh(box)
    for user, before in others.items():
        if sshd_settings(box, user) != before:
            fail(f"the Match block changes the settings of {user}")
    theirs = sshd_settings(box, SSH_USER)
    for setting in ["forcecommand /usr/bin/dictsearch", "permittty yes",
                    "disableforwarding yes", "setenv DICTSEARCH_IDLE_SECONDS=600",
                    "unusedconnectiontimeout 60", "channeltimeout session:*=900",
                    "clientaliveinterval 60", "clientalivecountmax 3"]:
        if setting not in theirs.splitlines():
            fail(f"sshd -T for {SSH_USER} has no line {setting!r}")
    print("the Match block is installed; root's and nobody's settings are unchanged")

    ssh_session(box, terminal=False)
    ssh_session(box, terminal=True)

    # The command asked for is never run: the session is the search.
    caller = RawCaller(box, command=ssh_command("-T", command="ls /"))
    try:
        got = caller.read_exactly(len(START))
        caller.send(b"e")
        caller.read(5)
        if got != START or caller.seen != START or not caller.closed:
            fail(f"ssh host ls gets {caller.seen[:300]!r}")
        else:
            print("ssh host 'ls /' runs dictsearch, not ls")
    finally:
        caller.end()

    # Forwarding: a remote forward is refused when asked for, a local one when used (the raw
    # socket behind it would greet).
    refused = box.run(" ".join(ssh_command("-T", "-N", "-o", "ExitOnForwardFailure=yes",
                                           "-R", "127.0.0.1:5999:127.0.0.1:22", quiet=False)),
                      check=False, timeout=30)
    if refused.returncode == 0 or "forwarding failed" not in refused.stderr:
        fail(f"ssh -R: exit status {refused.returncode}, {refused.stderr!r}")
    forward = RawCaller(box, command=ssh_command(
        "-T", "-N", "-L", f"127.0.0.1:5998:127.0.0.1:{RAW_PORT}"))
    try:
        if not wait_until(lambda: 5998 in listeners(box)):
            fail("ssh -L did not listen on its local port")
        else:
            through = RawCaller(box, port=5998)
            try:
                got = through.read(3)
                if got:
                    fail(f"a connection through ssh -L got {got[:200]!r}")
            finally:
                through.end()
            print("ssh -R is refused; a connection through ssh -L gets nothing")
    finally:
        forward.hang_up()
        forward.end()
    no_process_left(box, "after the forwards")

    for how in ["Ctrl+C", "a hang-up"]:
        caller = RawCaller(box, command=ssh_command("-tt"))
        try:
            if caller.read_exactly(len(START)) != START:
                fail(f"ssh -tt before {how}: {caller.seen[:300]!r}")
            if how == "Ctrl+C":
                time.sleep(0.2)
                caller.send(b"\x03")
                caller.read(5)
                if not caller.closed:
                    fail("after Ctrl+C the SSH session stays open")
            else:
                caller.hang_up()
        finally:
            caller.end()
        no_process_left(box, f"ssh -tt ended by {how}")

    # The idle limit, as the block's SetEnv gives it (2 seconds here).
    box.run(f"sed -i 's/DICTSEARCH_IDLE_SECONDS=600/DICTSEARCH_IDLE_SECONDS=2/' {SSH_BLOCK}")
    reload_ssh(box)
    caller = RawCaller(box, command=ssh_command("-T"))
    try:
        started = time.monotonic()
        got = caller.read(60)
        took = time.monotonic() - started
        if got != START + IDLE_FAREWELL or not caller.closed:
            caller.end()
            fail(f"a silent SSH caller with a limit of 2 s got {got[-300:]!r} in {took:.1f} s: "
                 f"{caller.process.stderr.read()!r}")
        else:
            print(f"a silent SSH caller was ended after {took:.1f} s")
    finally:
        caller.end()
    no_process_left(box, "after the idle limit")


def check_unused_ssh_connections(box):
    """Callers who hold a connection with no session (ssh -N), where no dictsearch runs to end
    it, are let go: with UnusedConnectionTimeout made 2 s in a drop-in read before the Match
    block, 20 such connections all end (the 60 s wait only stops a hang), and callers with a
    session, with a terminal and without, are served as before."""
    step("SSH connections without a session")
    dropin = "/etc/ssh/sshd_config.d/00-dictsearch-ssh-check.conf"
    box.run(f"printf 'Match User {SSH_USER}\\n\\tUnusedConnectionTimeout 2\\n' > {dropin}")
    reload_ssh(box)
    callers = []
    try:
        start = time.monotonic()
        callers = [RawCaller(box, command=ssh_command("-N")) for _ in range(20)]
        if not wait_until(lambda: all(c.process.poll() is not None for c in callers), 60):
            held = sum(c.process.poll() is None for c in callers)
            fail(f"ssh -N: {held} of {len(callers)} connections are still held after 60 s")
        else:
            print(f"ssh -N: all {len(callers)} connections ended "
                  f"{time.monotonic() - start:.1f} s after they were opened "
                  "(UnusedConnectionTimeout 2)")
        ssh_session(box, terminal=False)
        ssh_session(box, terminal=True)
    finally:
        for caller in callers:
            caller.end()
        box.run(f"rm -f {dropin}")
        reload_ssh(box)
    no_process_left(box, "after the connections without a session")


def check_remove(box):
    step("apt remove")
    raw = RawCaller(box)
    telnet = TelnetCaller(TELNET_PORT, telnet_prefix(box))
    try:
        raw.read_exactly(len(START))
        telnet.read_until(b"command: ")
        running = units_now(box, "dictsearch*")
        box.run("apt-get remove -y -q veldran", timeout=300)
        raw.read(5)
        if not raw.closed:
            fail("a raw caller's session stays open after apt remove")
        try:
            telnet.read_until(b"Connection closed by foreign host.", 5)
        except RuntimeError:
            fail("a telnet caller's session stays open after apt remove")
    except RuntimeError as error:
        fail(f"callers before apt remove: {error}")
        running = []
    finally:
        raw.end()
        telnet.ends(30)
    active = box.run("systemctl list-units --plain --no-legend --state=active,activating,"
                     "deactivating,failed 'dictsearch*'").stdout
    ports = {RAW_PORT, TELNET_PORT} & listeners(box)
    answered = box.run(f"socat -u /dev/null TCP:127.0.0.1:{RAW_PORT}", check=False)
    if active.strip() or ports or answered.returncode == 0:
        fail(f"after apt remove (with {running} running before): units {active!r}, listening "
             f"{ports}, port {RAW_PORT} answers: {answered.returncode == 0}")
    else:
        print(f"apt remove stopped {', '.join(running)}; nothing listens or runs")


def check_reinstall_after_remove(box, deb_name):
    """Both sockets were enabled before the removal: the package back, they listen again."""
    step("install after remove")
    box.run(f"apt-get install -y -q /var/tmp/{deb_name}", timeout=300)
    for unit in ["dictsearch.socket", "dictsearch-telnet.socket"]:
        state = box.run(f"systemctl is-enabled {unit}; systemctl is-active {unit}",
                        check=False).stdout.split()
        if state != ["enabled", "active"]:
            fail(f"{unit} after a removal and a new install: {state}")
    caller = RawCaller(box)
    try:
        if caller.read_exactly(len(START)) != START:
            fail(f"a caller after the new install sees {caller.seen[:300]!r}")
        caller.send(b"e")
        caller.read(5)
    finally:
        caller.end()
    box.run("apt-get remove -y -q veldran", timeout=300)
    if {RAW_PORT, TELNET_PORT} & listeners(box):
        fail(f"after the second apt remove something listens: {listeners(box)}")
    else:
        print("the package back, both sockets were enabled and listening; removed again")


def check_without_systemd(root, deb_name):
    """In a container where systemd does not run (as in a chroot), the package installs,
    removes and purges without a failure, and enables nothing."""
    step("without a running systemd")
    links = "test -z \"$(find /etc/systemd -name '*dictsearch*')\""
    state = "test -z \"$(find /etc/systemd /var/lib/systemd -name '*dictsearch*')\""
    result = subprocess.run(
        ["systemd-nspawn", "-q", "--register=no", "--keep-unit", "-D", root,
         "--private-network", "sh", "-c",
         f"apt-get install -y -q /var/tmp/{deb_name} && {links} && "
         f"apt-get remove -y -q veldran && apt-get purge -y -q veldran && {state}"],
        capture_output=True, text=True, timeout=300, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        fail(f"without a running systemd: exit status {result.returncode}: "
             f"{result.stdout[-1500:]}{result.stderr[-1500:]}")
    else:
        print("installed, removed and purged with no systemd running")


def check_purge(box):
    step("apt purge")
    box.run("apt-get purge -y -q veldran", timeout=300)
    left = box.run("find /etc/systemd /lib/systemd /usr/lib/systemd /var/lib/systemd "
                   "/run/systemd -name '*dictsearch*'", check=False).stdout
    dynamic = box.run("grep -rl dictsearch /run/systemd/dynamic-uid 2>/dev/null", check=False)
    files = box.run("systemctl list-unit-files --no-legend --plain 'dictsearch*'",
                    check=False).stdout
    units = box.run("systemctl list-units --all --plain --no-legend 'dictsearch*'").stdout
    if left.strip() or dynamic.stdout.strip() or files.strip() or units.strip():
        fail(f"after apt purge: files {left!r}, dynamic users {dynamic.stdout!r}, unit files "
             f"{files!r}, units {units!r}")
    else:
        print("apt purge left no link, unit or systemd state of the package")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb", required=True)
    parser.add_argument("--cache", required=True)
    args = parser.parse_args()
    if os.geteuid() != 0:
        # As any other user it runs itself again through sudo, which must not ask for a password
        # in the middle of a test run (-n).
        if shutil.which("sudo") and subprocess.run(["sudo", "-n", "true"], capture_output=True,
                                                   stdin=subprocess.DEVNULL).returncode == 0:
            os.execvp("sudo", ["sudo", "-n", sys.executable, os.path.abspath(__file__)]
                      + sys.argv[1:])
        print("the systemd check boots a container and needs root: run it as root, or with "
              "sudo that needs no password now (sudo -v first gives sudo yours)")
        return 1
    deb = os.path.abspath(args.deb)
    started = time.monotonic()
    tarball = cached_root(os.path.abspath(args.cache), package_list(deb))
    made = time.monotonic()

    # A signal from outside (a timeout, Ctrl+C) ends the run through the finally below.
    def ending(signal_number, _):
        raise SystemExit(f"ended by signal {signal_number}")
    for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signal_number, ending)

    scratch = tempfile.mkdtemp(prefix="systemd-check-", dir=os.path.abspath(args.cache))
    box = None
    try:
        root = os.path.join(scratch, "root")
        os.makedirs(root)
        subprocess.run(["tar", "-C", root, "-xf", tarball], check=True)
        shutil.copy(deb, os.path.join(root, "var/tmp"))
        check_without_systemd(root, os.path.basename(deb))
        box = Container(root, os.path.join(scratch, "console.log"))
        checks = [lambda: check_install(box, os.path.basename(deb)),
                  lambda: check_raw(box, os.path.basename(deb)),
                  lambda: check_idle(box), lambda: check_own_data(box),
                  lambda: check_hang_up(box), lambda: check_ssh(box),
                  lambda: check_unused_ssh_connections(box),
                  lambda: check_remove(box),
                  lambda: check_reinstall_after_remove(box, os.path.basename(deb)),
                  lambda: check_purge(box)]
        for check in checks:
            check()
    except (RuntimeError, subprocess.SubprocessError) as error:
        fail(str(error))
    finally:
        if box is not None:
            box.power_off()
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"systemd check: {len(failures)} failures; root {made - started:.0f} s, "
          f"container checks {time.monotonic() - made:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

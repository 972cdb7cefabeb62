#!/usr/bin/env python3
"""The command line of the real program: commands for the running Vantel, its status for
status bars, what happens without one or with two starts at once, and what a crash's leftovers or
a hostile local client do to the single-instance lock and socket.

The countdown runs on the program's wall clock, which the test moves with libfaketime (monotonic
time left alone, so the program's timers keep their pace), as test_alarm_sound.py does.

usage: test_command_line.py <vantel>"""

import json
import os
import queue
import re
import resource
import signal
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (Desktop, TestFailure, check, docked_icon, panel_shown, program_from_argv,  # noqa: E402
                     run_tests, tray_icons, wait_until)

PROGRAM = program_from_argv()
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
TIME = re.compile(r"^\d\d:\d\d$")


def vantel(d, *arguments):
    """Runs one command against the desktop's Vantel: (exit status, standard output, standard error)."""
    result = subprocess.run([PROGRAM, *arguments], env=d.env, capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout, result.stderr


def expect(d, arguments, status=0, out=None, err=""):
    """Runs a command and checks its status, its output (when given) and that its standard error
    holds `err` (and nothing at all on success)."""
    got = vantel(d, *arguments)
    check(got[0] == status and (out is None or got[1] == out) and err in got[2] and (status or not got[2]),
          f"vantel {' '.join(arguments)}: expected {status} {out!r} {err!r}, got {got}")
    return got


class Follower:
    """`vantel --status --follow` with its lines as they come, each with the moment it came."""

    def __init__(self, d, *extra):
        self.process = subprocess.Popen([PROGRAM, "--status", "--follow", *extra], env=d.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put((time.monotonic(), line.rstrip("\n")))

    def next(self, timeout=20.0):
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            raise TestFailure(f"no line from the follower in {timeout} s") from None

    def until(self, line):
        """Reads up to `line`; gives the lines before it."""
        before = []
        while (got := self.next()[1]) != line:
            before.append(got)
        return before

    def waiting(self):
        """The lines that came and were not read yet."""
        lines = []
        while not self.lines.empty():
            lines.append(self.lines.get()[1])
        return lines


class Clock:
    """The program's wall clock, moved by libfaketime through a file it reads at every call."""

    def __init__(self, d):
        self.path = os.path.join(d.root, "faketime")
        self.offset = 0
        self.set(0)
        self.env = {"LD_PRELOAD": FAKETIME, "FAKETIME_TIMESTAMP_FILE": self.path, "FAKETIME_NO_CACHE": "1",
                    "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def set(self, seconds):
        self.offset = seconds
        with open(self.path, "w") as f:
            f.write(f"+{seconds}s\n")

    def forward(self, seconds):
        self.set(self.offset + seconds)


def status_json(d):
    _, out, _ = expect(d, ["--status", "--json"])
    return json.loads(out)


def test_commands_drive_the_running_vantel():
    with Desktop(name="command-line") as d:
        clock = Clock(d)
        d.launch(PROGRAM, clock.env)
        docked_icon(d)
        expect(d, ["--status"], out="25:00\n")
        check(status_json(d) == {"mode": "focus", "phase": "idle", "secondsLeft": 1500, "lengthSeconds": 1500,
                                 "title": "25:00"},
              f"idle status: {status_json(d)}")
        follower = Follower(d)
        check(follower.next()[1] == "25:00", "the follower's first line is not the idle title")
        json_follower = Follower(d, "--json")
        check(json.loads(json_follower.next()[1])["phase"] == "idle", "the JSON follower's first line")

        expect(d, ["--start"], out="")
        clock.forward(95)
        _, out, _ = wait_until(lambda: (got := vantel(d, "--status"))[1] != "25:00\n" and got,
                               message="the title to count down")
        check(TIME.match(out.strip()) and out.strip() < "25:00", f"--status while running: {out!r}")

        # Each change of the time left shows within a second.
        previous = seconds(out.strip())
        for _ in range(3):
            clock.forward(60)
            moved = time.monotonic()
            came, line = wait_until(lambda: follower_line_after(follower, lambda t: previous - seconds(t) >= 60),
                                    timeout=10, message=f"a line 60 s below {previous} s left")
            check(came - moved <= 1.0, f"the line {line!r} came {came - moved:.2f} s after the change")
            previous = seconds(line)
        expect(d, ["--start"], status=1, err="already running")
        expect(d, ["--mode", "short"], status=1, err="vantel: the countdown is running")
        check(status_json(d)["mode"] == "focus", "--mode while running changed the mode")

        expect(d, ["--pause"])
        paused = status_json(d)
        check(paused["phase"] == "paused" and paused["title"] == "25:00", f"paused: {paused}")
        follower.until("25:00")
        clock.forward(120)
        # Nothing to wait for but the ticks that a surviving ticker would give in this time.
        time.sleep(1.2)
        check(status_json(d)["secondsLeft"] == paused["secondsLeft"], "the paused countdown moved on")
        check(follower.waiting() == [], "the follower printed while the countdown was paused")
        phases = [json.loads(line)["phase"] for line in json_follower.waiting()]
        check(phases[0] == "running" and phases[-1] == "paused", f"the JSON follower's phases: {phases}")

        expect(d, ["--mode", "short"])
        expect(d, ["--status"], out="05:00\n")
        check(follower.next()[1] == "05:00", "the follower did not see the short break")

        # A follower that is killed leaves Vantel running and its channel open.
        follower.process.kill()
        follower.process.wait()
        expect(d, ["--reset"])
        check(d.app.poll() is None, "Vantel ended with its follower")
        expect(d, ["--status"], out="05:00\n")
        next_follower = Follower(d)
        check(next_follower.next()[1] == "05:00", "the next follower's first line")

        expect(d, ["--show"])
        wait_until(lambda: panel_shown(d), message="--show to show the panel")
        expect(d, ["--toggle"])
        wait_until(lambda: not panel_shown(d), message="--toggle to hide the panel")

        # Followers end with Vantel, with status 0.
        d.app.send_signal(signal.SIGTERM)
        d.wait_for_exit()
        for f in (next_follower, json_follower):
            check(f.process.wait(timeout=20) == 0, "a follower did not end with status 0")


def seconds(title):
    check(TIME.match(title), f"not a time: {title!r}")
    minutes, secs = title.split(":")
    return int(minutes) * 60 + int(secs)


def follower_line_after(follower, shows):
    """The follower's first (moment, line) whose line `shows` the change, or None yet."""
    while not follower.lines.empty():
        came, line = follower.lines.get()
        if shows(line):
            return came, line
    return None


def test_without_vantel_and_with_bad_options():
    with Desktop(name="no-instance", tray=False) as d:
        for arguments in (["--status"], ["--start"], ["--status", "--follow"], ["--mode", "long"]):
            expect(d, arguments, status=1, out="", err="Vantel is not running")
        for arguments in (["--stop"], ["--mode", "medium"], ["--start", "--pause"], ["--json"], ["start"],
                          ["--stats", "--days", "0"], ["--days", "3"]):
            expect(d, arguments, status=2, out="", err="Usage: vantel")
        expect(d, ["--help"], out=None)
        expect(d, ["--version"], out=None)
        # None of them started a Vantel.
        check(not d.search(classname="^vantel$"), "a command started Vantel")


def test_two_starts_at_once_give_one_vantel():
    with Desktop(name="two-starts") as d:
        logs = [os.path.join(d.root, f"start-{n}.log") for n in (1, 2)]
        starts = [subprocess.Popen([PROGRAM], env=d.env, stdout=subprocess.DEVNULL, stderr=open(log, "wb"))
                  for log in logs]
        d.processes += [("vantel", p) for p in starts]
        docked_icon(d)
        ended = wait_until(lambda: [p for p in starts if p.poll() is not None], message="one start to hand over")
        check(len(ended) == 1 and ended[0].returncode == 0,
              f"exit statuses {[p.returncode for p in starts]}: {[open(log).read() for log in logs]}")
        check(len(tray_icons(d)) == 1, f"{len(tray_icons(d))} tray items")
        # The later start waited for the first's start-up, so its toggle opened the panel for good.
        wait_until(lambda: panel_shown(d), message="the panel to show")
        time.sleep(0.5)
        check(panel_shown(d), "the panel hid again")


def session_file(d, suffix):
    """The single-instance lock or socket of the desktop's session, in its runtime folder."""
    tag = re.sub(r"[^A-Za-z0-9]", "_", d.env["DISPLAY"])
    return os.path.join(d.env["XDG_RUNTIME_DIR"], f"vantel-{tag}.{suffix}")


LEFTOVER_LOCKS = [
    ("empty", b""),
    ("random", bytes(range(256)) * 4),
    ("foreign", b"4242\nvantel\nanother-host\n0123456789abcdef\nanother-boot\n"),
]


def test_leftover_locks_never_block_a_start():
    for label, text in LEFTOVER_LOCKS:
        with Desktop(name=f"lock-{label}") as d:
            with open(session_file(d, "lock"), "wb") as f:
                f.write(text)
            started = time.monotonic()
            d.launch(PROGRAM)
            # Before, each start waited 30 s for an answer and gave up.
            docked_icon(d, message=f"vantel to dock with a {label} lock in place", timeout=15)
            print(f"  {label} lock: docked {time.monotonic() - started:.1f} s after the start", flush=True)
            expect(d, ["--status"], out="25:00\n")


def connect(d):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.settimeout(10)
    client.connect(session_file(d, "socket"))
    return client


def rss_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        return int(re.search(r"^VmRSS:\s+(\d+) kB", f.read(), re.M).group(1))


def many_connections(d):
    """1,100 connections at once, then all closed: more than the 1024 descriptors Vantel has."""
    clients = []
    deadline = time.monotonic() + 30
    try:
        while len(clients) < 1100 and time.monotonic() < deadline:
            try:
                clients.append(connect(d))
            except BlockingIOError:
                time.sleep(0.001)  # the queue of connections waiting to be taken is full
            except OSError as error:
                raise TestFailure(f"the socket went away after {len(clients)} connections: {error}") from None
    finally:
        for client in clients:
            client.close()
    return f"{len(clients)} connected"


def a_flood_after_status_follow(d):
    client = connect(d)
    client.sendall(b"status follow\n")
    check(client.recv(100).startswith(b"out "), "no status line for the follower")
    before = rss_kib(d.app.pid)
    chunk = b"x" * (1 << 16)
    sent = 0
    try:
        while sent < 200 << 20:
            sent += client.send(chunk)
    except OSError:
        pass  # closed by Vantel
    finally:
        client.close()
    growth = rss_kib(d.app.pid) - before
    check(growth < 20 << 10, f"resident memory grew by {growth} KiB")
    return f"closed after {sent >> 10} KiB, memory grew by {growth} KiB"


def a_raw_follow_line(d):
    follower = Follower(d)
    check(follower.next()[1] == "25:00", "the follower's first line")
    client = connect(d)
    client.sendall(b"follow\n")
    answer = b""
    while chunk := client.recv(1000):
        answer += chunk
    client.close()
    check(answer == b"err vantel: unknown request 'follow'\nexit 2\n", f"answer to a raw follow: {answer!r}")
    expect(d, ["--start"])
    try:
        check(TIME.match(follower.next(timeout=10)[1]), "the follower printed no time")
    finally:
        expect(d, ["--reset"])
        follower.process.kill()
        follower.process.wait()
    return "the follower went on"


HOSTILE_CLIENTS = [
    ("1,100 connections with 1024 descriptors", many_connections),
    ("200 MB sent after status follow", a_flood_after_status_follow),
    ("a raw follow line", a_raw_follow_line),
]


def test_hostile_clients_leave_the_socket_answering():
    with Desktop(name="hostile-clients") as d:
        d.launch(PROGRAM)
        docked_icon(d)
        d.run(["prlimit", "--pid", str(d.app.pid), "--nofile=1024:1024"])
        # This test's own end of 1,100 connections.
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 4096)), hard))
        for label, row in HOSTILE_CLIENTS:
            outcome = row(d)
            asked = time.monotonic()
            expect(d, ["--status"], out="25:00\n")
            print(f"  {label}: {outcome}; --status answered in {time.monotonic() - asked:.2f} s", flush=True)
        check(d.app.poll() is None, f"vantel ended: {d.app_output()}")


if __name__ == "__main__":
    run_tests([(name, function) for name, function in sorted(globals().items())
               if name.startswith("test_") and callable(function)])

#!/usr/bin/env python3
"""Measures the real vantel on a private X11 desktop (tests/e2e/harness.py: Xvfb, openbox, trayer,
its own session bus and HOME) beside a bare Qt tray program and, when installed, KDE's kteatime,
and prints one table: start to docked tray item, resident memory, CPU and wake-ups while hidden,
and the time from a tray click to the panel's first frame on screen.

usage: measure_program.py <build folder> [--quick] [--vantel-only] [--env NAME=VALUE ...]
                          [--vantel PROGRAM]

--quick shortens every window (3 starts instead of 10, 10 s instead of 60 s of countdown, ...)
to try the script out; published figures come from a full run. --vantel-only leaves out the two
programs it is compared with, and --env starts vantel with a variable set, to weigh one choice
(QML_DISABLE_DISK_CACHE=1: QML compiled at start instead of ahead of time); --vantel measures
another build of the program, which must sit in <build folder>/bin. Figures are printed,
never judged by a test: they depend on the machine and what else runs on it.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import (PANEL_SIZE, SCREEN, START_BUTTON, TRAYER_HEIGHT, Desktop, check, docked_icon, panel,  # noqa: E402
                     panel_shown, toggle_panel, wait_until)

parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("build")
parser.add_argument("--quick", action="store_true")
parser.add_argument("--vantel-only", action="store_true")
parser.add_argument("--env", action="append", default=[], type=lambda kv: tuple(kv.split("=", 1)))
parser.add_argument("--vantel")
ARGS = parser.parse_args()
QUICK = ARGS.quick
VANTEL_ENV = dict(ARGS.env)
BIN = os.path.join(os.path.abspath(ARGS.build), "bin")
VANTEL = os.path.abspath(ARGS.vantel) if ARGS.vantel else os.path.join(BIN, "vantel")
DOCK_WATCH = os.path.join(BIN, "dock_watch")
FRAME_WATCH = os.path.join(BIN, "frame_watch")

STARTS = 3 if QUICK else 10
SETTLE_S = 2.0             # memory is read this long after the spawn
OPENS = 20                 # the panel is opened and closed this often
COUNTDOWN_S = 10 if QUICK else 60
IDLE_S = 10 if QUICK else 30
GROWTH_NOISE_MB = 0.5      # the allocator moves a few pages either way; more than this is growth
# A count cannot say whose timer woke a thread; a debugger can, and these are the ones seen so far.
WAKEUP_NOTE = """
Note: a wake-up count does not say whose timer fired. Qt's font cache trims itself every 10 s
while it holds glyphs (any program that draws text); the bare tray and kteatime show what Qt, Xlib
and D-Bus cost on their own. To name a timer, attach gdb to the main thread and break on
QCoreApplication::notifyInternal2 for events of type 1 (QEvent::Timer): the receiver's vtable
names its class."""

PROGRAMS = [("vantel", VANTEL, "vantel")]
if not ARGS.vantel_only:
    PROGRAMS += [("bare tray", os.path.join(BIN, "bare_tray"), "bare_tray"),
                 ("kteatime", shutil.which("kteatime"), "kteatime")]


# ----- reading a process from /proc -----

def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(f"no VmRSS for {pid}")


def cpu_seconds(pid):
    """Time on a CPU of all the process's threads, from the scheduler's nanosecond counts (utime
    and stime come in clock ticks of 10 ms, too coarse for a program that uses 0.2 % of a core).
    A thread that ends between two readings is not counted; a hidden countdown starts none."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except FileNotFoundError:
            continue  # the thread ended while we read
    return total / 1e9


def thread_switches(pid):
    """{(tid, name): voluntary + involuntary context switches} for every thread."""
    threads = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as comm:
                name = comm.read().strip()
            with open(f"/proc/{pid}/task/{tid}/status") as status:
                count = sum(int(line.split()[1]) for line in status if "ctxt_switches" in line)
        except FileNotFoundError:
            continue  # the thread ended while we read
        threads[(int(tid), name)] = count
    return threads


def wakeups(pid, seconds):
    """Context switches per thread over `seconds`: each one is a wake-up (or a preemption)."""
    before = thread_switches(pid)
    time.sleep(seconds)
    after = thread_switches(pid)
    return {key: after[key] - before.get(key, 0) for key in after}


# ----- the desktop -----

def launch_docked(d, program, wm_class):
    """Starts a program; returns (milliseconds from spawn to its item docked in trayer, spawn time)."""
    watcher = subprocess.Popen([DOCK_WATCH, str(d.tray_window()), wm_class, "30"], env=d.env,
                               stdout=subprocess.PIPE, text=True)
    check(watcher.stdout.readline().strip() == "ready", "dock_watch did not start")
    spawned = time.monotonic()
    d.launch(program, VANTEL_ENV if wm_class == "vantel" else None)
    answer = watcher.stdout.readline().split()
    watcher.wait()
    check(answer[:1] == ["docked"], f"{wm_class} did not dock: {answer}")
    return (float(answer[1]) - spawned) * 1000, spawned


def stop(d):
    d.app.terminate()
    d.app.wait(timeout=10)


def measure_start(d, program, wm_class):
    """Median start-to-docked time and memory 2 s after the spawn over STARTS starts; leaves the
    last start running, its panel never opened. Also notes whether vantel ever showed its panel
    before a click, and times the first opening of every other start (one sample says little)."""
    docked, memory, first_frames, flashed = [], [], [], False
    for run in range(STARTS):
        if run:
            stop(d)
        ms, spawned = launch_docked(d, program, wm_class)
        docked.append(ms)
        while time.monotonic() < spawned + SETTLE_S:
            flashed |= wm_class == "vantel" and panel_shown(d)
            time.sleep(0.05)
        memory.append(rss_mb(d.app.pid))
        if wm_class == "vantel" and run < STARTS - 1:
            first_frames.append(open_with_frame_watch(d, docked_icon(d)))
    return (statistics.median(docked), statistics.median(memory), flashed if wm_class == "vantel" else None,
            first_frames)


def open_with_frame_watch(d, icon):
    """Clicks the icon through frame_watch; returns ms from the click to the panel's first frame."""
    x, y = icon["x"] + icon["width"] // 2, icon["y"] + icon["height"] // 2
    # The panel drops into the column under the icon; nothing else draws there.
    left = min(max(x - PANEL_SIZE[0] // 2, 0), SCREEN[0] - PANEL_SIZE[0])
    column = (left, TRAYER_HEIGHT, PANEL_SIZE[0], SCREEN[1] - TRAYER_HEIGHT)
    out = subprocess.run([FRAME_WATCH, str(x), str(y), *map(str, column)], env=d.env,
                         capture_output=True, text=True, timeout=30).stdout.split()
    check(out[:1] == ["first"], f"no frame after the click: {out}")
    wait_until(lambda: panel_shown(d), message="the panel to show")
    return float(out[1])


def measure_panel(d):
    """Opens and closes the panel OPENS times; returns the click-to-frame times and the memory
    after the 10th and the last close."""
    icon = docked_icon(d)
    frames, memory = [], {}
    for opened in range(1, OPENS + 1):
        frames.append(open_with_frame_watch(d, icon))
        toggle_panel(d, icon, shown=False)
        if opened in (OPENS // 2, OPENS):
            time.sleep(0.5)
            memory[opened] = rss_mb(d.app.pid)
    return frames, memory


def measure_countdown(d):
    """Starts a countdown in the panel, hides the panel and returns the CPU share of one core
    the program used over COUNTDOWN_S seconds, and whether the tray title kept counting."""
    icon = docked_icon(d)
    toggle_panel(d, icon)
    _, info = panel(d)
    d.click(info["x"] + START_BUTTON[0], info["y"] + START_BUTTON[1])
    time.sleep(0.5)
    toggle_panel(d, icon, shown=False)
    time.sleep(1.0)
    # The title beside the icon shows the time left: it changes every second while counting.
    title = (icon["x"] + 26, icon["y"], icon["width"] - 26, icon["height"])
    before, used = d.pixels(*title), cpu_seconds(d.app.pid)
    time.sleep(COUNTDOWN_S)
    used, after = cpu_seconds(d.app.pid) - used, d.pixels(*title)
    return 100 * used / COUNTDOWN_S, before != after


def describe_wakeups(name, counts):
    busy = sorted(((n, thread) for (_, thread), n in counts.items() if n), reverse=True)
    listed = ", ".join(f"{thread} {n}" for n, thread in busy) or "none"
    print(f"  {name}: wake-ups per thread over {IDLE_S} s: {listed}", flush=True)


def main_thread_wakeups(pid, counts):
    return sum(n for (tid, _), n in counts.items() if tid == pid)


# ----- the table -----

def fmt(value, digits=0):
    return "-" if value is None else f"{value:.{digits}f}"


def main():
    figures = {}   # program name -> {figure: value}
    for name, program, wm_class in PROGRAMS:
        if not program or not os.access(program, os.X_OK):
            print(f"  {name}: {program or 'not installed'}: skipped", flush=True)
            continue
        print(f"  {name}: measuring...", flush=True)
        f = figures[name] = {}
        with Desktop(name=f"measure-{wm_class}") as d:
            f["docked"], f["rss"], f["flash"], first_frames = measure_start(d, program, wm_class)
            if wm_class == "vantel":
                frames, memory = measure_panel(d)
                first_frames.append(frames[0])
                f["first frame"], f["frame"] = statistics.median(first_frames), statistics.median(frames[1:])
                f["rss 10"], f["rss 20"] = memory[OPENS // 2], memory[OPENS]
            counts = wakeups(d.app.pid, IDLE_S)
            describe_wakeups(name, counts)
            f["wakeups"] = main_thread_wakeups(d.app.pid, counts)
            if wm_class == "vantel":
                f["cpu"], counting = measure_countdown(d)
                if not counting:
                    print("  vantel: the tray title did not change: was the countdown running?", flush=True)

    v, bare, tea = (figures.get(n, {}) for n in ("vantel", "bare tray", "kteatime"))
    growth = v["rss 20"] - v["rss 10"] if v else None
    rows = [
        (f"start to docked tray item, median of {STARTS} (ms)", "docked", 0,
         f"<= 1.3 x bare{', < kteatime' if tea else ''}",
         lambda: v["docked"] <= 1.3 * bare["docked"] and (not tea or v["docked"] < tea["docked"])),
        (f"resident memory {SETTLE_S:.0f} s after start (MB)", "rss", 1, "<= 40", lambda: v["rss"] <= 40),
        (f"resident memory after {OPENS} opens (MB)", "rss 20", 1, "<= 55", lambda: v["rss 20"] <= 55),
        (f"growth from open {OPENS // 2} to {OPENS} (MB)", None, 1, f"< {GROWTH_NOISE_MB}",
         lambda: growth < GROWTH_NOISE_MB),
        (f"CPU, countdown, panel hidden, {COUNTDOWN_S} s (% of a core)", "cpu", 2, "<= 0.2", lambda: v["cpu"] <= 0.2),
        (f"main-thread wake-ups idle, panel hidden, {IDLE_S} s", "wakeups", 0, "none of ours", None),
        (f"tray click to first frame, first open, median of {STARTS} starts (ms)", "first frame", 0, "<= 50",
         lambda: v["first frame"] <= 50),
        (f"tray click to first frame, median of next {OPENS - 1} (ms)", "frame", 0, "<= 50",
         lambda: v["frame"] <= 50),
        ("panel shown before the first click", "flash", None, "no", lambda: not v["flash"]),
    ]
    header = ("figure", "vantel", "bare tray", "kteatime", "target", "met")
    table = []
    for label, key, digits, target, met in rows:
        def cell(p):
            if key is None:
                return fmt(growth, digits) if p is v else "-"
            if key not in p:
                return "-"
            if digits is None:
                return {True: "yes", False: "no", None: "-"}[p[key]]
            return fmt(p[key], digits)
        try:
            verdict = "see note" if met is None else "met" if met() else "NOT MET"
        except (KeyError, TypeError):
            verdict = "n/a"
        table.append((label, cell(v), cell(bare), cell(tea), target, verdict))
    widths = [max(len(row[i]) for row in [header] + table) for i in range(len(header))]
    print()
    for row in [header, tuple("-" * w for w in widths)] + table:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(row, widths)) + " |")
    print(WAKEUP_NOTE)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Measures the real vantel on a private X11 desktop (tests/e2e/harness.py: Xvfb, openbox, trayer,
its own session bus and HOME) beside a bare Qt tray program and, when installed, KDE's kteatime,
and prints one table: start to docked tray item, resident memory, CPU and wake-ups while hidden,
the time from a tray click to the panel's first frame on screen (3 s after start, at the moment
of docking, and later), the longest stall of vantel's event loop while it builds its panel in the
background (bench/stall_probe.cpp, preloaded into starts of their own), the CPU with the panel
shown and the alarm banner pulsing, and with 1,000 and 10,000 stored tasks (and as many completed
ones): the start, the memory, the first opening and a drop of a dragged row, to the stored change
and to the frame that shows it.

usage: measure_program.py <build folder> [--quick] [--vantel-only] [--lists-only] [--env NAME=VALUE ...]
                          [--vantel PROGRAM]

--quick shortens every window (3 starts instead of 10, 10 s instead of 60 s of countdown, ...)
to try the script out; published figures come from a full run. --vantel-only leaves out the two
programs it is compared with, and --env starts vantel with a variable set, to weigh one choice
(QML_DISABLE_DISK_CACHE=1: QML compiled at start instead of ahead of time); --vantel measures
another build of the program, which must sit in <build folder>/bin; --lists-only measures the
default start and the long lists alone. Figures are printed,
never judged by a test: they depend on the machine and what else runs on it.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import (PANEL_SIZE, SCREEN, START_BUTTON, TRAYER_HEIGHT, Clock, Desktop, check, docked_icon,  # noqa: E402
                     panel, panel_shown, seed_settings, toggle_panel, wait_until)

parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("build")
parser.add_argument("--quick", action="store_true")
parser.add_argument("--vantel-only", action="store_true")
parser.add_argument("--env", action="append", default=[], type=lambda kv: tuple(kv.split("=", 1)))
parser.add_argument("--vantel")
parser.add_argument("--lists-only", action="store_true")
ARGS = parser.parse_args()
QUICK = ARGS.quick
VANTEL_ENV = dict(ARGS.env)
BIN = os.path.join(os.path.abspath(ARGS.build), "bin")
VANTEL = os.path.abspath(ARGS.vantel) if ARGS.vantel else os.path.join(BIN, "vantel")
DOCK_WATCH = os.path.join(BIN, "dock_watch")
FRAME_WATCH = os.path.join(BIN, "frame_watch")
STALL_PROBE = os.path.join(BIN, "stall_probe.so")

STARTS = 3 if QUICK else 10
DOCK_CLICKS = 3 if QUICK else 5    # starts clicked the moment the item docks
PROBED_STARTS = 2 if QUICK else 5  # starts whose event loop is timed
FIRST_CLICK_S = 3.0        # the first opening, this long after the spawn
SETTLE_S = 10.0            # memory is read this long after the spawn, the panel never opened
BUILD_WINDOW_S = 5.0       # stalls are looked for from docking to this long after the spawn
PULSE_S = 10 if QUICK else 30
OPENS = 20                 # the panel is opened and closed this often
COUNTDOWN_S = 10 if QUICK else 60
IDLE_S = 10 if QUICK else 30
GROWTH_NOISE_MB = 0.5      # the allocator moves a few pages either way; more than this is growth
LIST_SIZES = (1000, 10000)  # stored tasks, and as many completed ones
LIST_STARTS = 2 if QUICK else 5
DROPS = 3 if QUICK else 5
# The task list's rectangle from the panel's top-left corner (the entry row closed), the first
# row's handle from the list's corner, and the step from one one-line row to the next.
TASK_LIST = (16, 394, 328, 150)
FIRST_HANDLE = (314, 18)
ROW_STEP = 38
# A count cannot say whose timer woke a thread; a debugger can, and these are the ones seen so far.
WAKEUP_NOTE = """
Note: a wake-up count does not say whose timer fired. Qt's font cache trims itself every 10 s
while it holds glyphs (any program that draws text); the bare tray and kteatime show what Qt, Xlib
and D-Bus cost on their own. To name a timer, attach gdb to the main thread and break on
QCoreApplication::notifyInternal2 for events of type 1 (QEvent::Timer): the receiver's vtable
names its class."""

PROGRAMS = [("vantel", VANTEL, "vantel")]
if not ARGS.vantel_only and not ARGS.lists_only:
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

def launch_docked(d, program, wm_class, env=None, titled=False):
    """Starts a program; returns (milliseconds from spawn to its item docked in trayer, spawn time),
    and with `titled` also the moment its item showed its title."""
    watcher = subprocess.Popen([DOCK_WATCH, str(d.tray_window()), wm_class, "30", *(["titled"] if titled else [])],
                               env=d.env, stdout=subprocess.PIPE, text=True)
    check(watcher.stdout.readline().strip() == "ready", "dock_watch did not start")
    spawned = time.monotonic()
    d.launch(program, {**VANTEL_ENV, **(env or {})} if wm_class == "vantel" else None)
    answer = watcher.stdout.readline().split()
    check(answer[:1] == ["docked"], f"{wm_class} did not dock: {answer}")
    shown = watcher.stdout.readline().split() if titled else []
    watcher.wait()
    check(not titled or shown[:1] == ["titled"], f"{wm_class} showed no title: {shown}")
    return ((float(answer[1]) - spawned) * 1000, spawned, *([float(shown[1])] if titled else []))


def stop(d):
    d.app.terminate()
    d.app.wait(timeout=10)


def measure_start(d, program, wm_class):
    """Median start-to-docked time over STARTS starts, and memory SETTLE_S after the last spawn;
    leaves that start running, its panel never opened. Also notes whether vantel ever showed its
    panel before a click, and times the first opening, FIRST_CLICK_S after the spawn, of every
    other start (one sample says little)."""
    docked, first_frames, flashed = [], [], False
    for run in range(STARTS):
        if run:
            stop(d)
        ms, spawned = launch_docked(d, program, wm_class)
        docked.append(ms)
        last = run == STARTS - 1
        clicks = wm_class == "vantel" and not last
        while time.monotonic() < spawned + (FIRST_CLICK_S if clicks else SETTLE_S if last else 0):
            flashed |= wm_class == "vantel" and panel_shown(d)
            time.sleep(0.05)
        if clicks:
            first_frames.append(open_with_frame_watch(d, docked_icon(d)))
    return (statistics.median(docked), rss_mb(d.app.pid), flashed if wm_class == "vantel" else None,
            first_frames)


def measure_dock_clicks(d):
    """Clicks the icon the moment it has docked and shows its title (a press any earlier finds
    start-up unfinished); returns the click-to-frame times of DOCK_CLICKS starts."""
    frames = []
    for _ in range(DOCK_CLICKS):
        stop(d)
        launch_docked(d, VANTEL, "vantel")
        frames.append(open_with_frame_watch(d, docked_icon(d, settle=0)))
    return frames


def measure_stalls(d):
    """The longest turn of vantel's event loop from the moment its item shows its title, the end
    of start-up, to BUILD_WINDOW_S after the spawn: the background build's time, over
    PROBED_STARTS starts with the probe preloaded, as (wall ms, the UI thread's own CPU ms in it);
    the turn in which the UI thread itself ran longest, the same way (on a loaded machine the
    longest turn is often one that waited for a core); and the longest turn before (start-up, for
    comparison)."""
    during, before = [(0.0, 0.0)], [(0.0, 0.0)]
    probe_file = os.path.join(d.root, "stalls")
    env = {"LD_PRELOAD": STALL_PROBE, "STALL_PROBE_FILE": probe_file}
    for _ in range(PROBED_STARTS):
        stop(d)
        _, spawned, titled = launch_docked(d, VANTEL, "vantel", env, titled=True)
        time.sleep(max(0.0, spawned + BUILD_WINDOW_S - time.monotonic()))
        with open(probe_file) as stalls:
            for end, gap, cpu in (map(float, line.split()) for line in stalls):
                if end <= titled:
                    before.append((gap, cpu))
                elif end <= spawned + BUILD_WINDOW_S:
                    during.append((gap, cpu))
    return max(during), max(during, key=lambda turn: turn[1]), max(before)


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


def measure_pulse(d):
    """Starts vantel with a wall clock it can be made to jump, runs a countdown with the panel
    shown, jumps past its end and returns the CPU share of one core over PULSE_S seconds while the
    alarm banner pulses. No sound server: the bell only logs that it cannot ring."""
    stop(d)
    clock = Clock(d)
    d.launch(VANTEL, {**VANTEL_ENV, **clock.env(), "PULSE_SERVER": "unix:" + os.path.join(d.root, "no-sound")})
    icon = docked_icon(d)
    toggle_panel(d, icon)
    _, info = panel(d)
    d.click(info["x"] + START_BUTTON[0], info["y"] + START_BUTTON[1])
    time.sleep(1.0)
    clock.set("+30m")
    wait_until(lambda: "[VantelAudio]" in d.app_output(), message="the alarm to ring")
    check(panel_shown(d), "the panel closed")
    time.sleep(1.0)
    used = cpu_seconds(d.app.pid)
    time.sleep(PULSE_S)
    return 100 * (cpu_seconds(d.app.pid) - used) / PULSE_S


def settings_file(d):
    return os.path.join(d.env["XDG_CONFIG_HOME"], "vantel", "vantel.conf")


def measure_drop(d):
    """Drags the third task above the first and lets go; returns ms from the release to the
    settings file replaced with the new order, and to the first frame of the list after it."""
    _, info = panel(d)
    left, top = info["x"] + TASK_LIST[0], info["y"] + TASK_LIST[1]
    x, y = left + FIRST_HANDLE[0], top + FIRST_HANDLE[1] + 2 * ROW_STEP
    d.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"])
    for step in range(1, 6):
        d.run(["xdotool", "mousemove", str(x), str(y + (top + 2 - y) * step // 5)])
    time.sleep(0.3)
    path = settings_file(d)
    before = os.stat(path)
    replaced = []

    def watch():
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            now = os.stat(path)
            if (now.st_ino, now.st_mtime_ns) != (before.st_ino, before.st_mtime_ns):
                replaced.append(time.monotonic() * 1000)
                return
            time.sleep(0.0005)

    watcher = threading.Thread(target=watch)
    watcher.start()
    out = subprocess.run([FRAME_WATCH, "--release", *map(str, (x, top + 2, left, top, *TASK_LIST[2:]))],
                         env=d.env, capture_output=True, text=True, timeout=30).stdout.split()
    watcher.join()
    check(out[:1] == ["first"] and replaced, f"no frame or no write after the drop: {out}, {replaced}")
    released = float(out[out.index("at") + 1])
    return replaced[0] - released, float(out[1])


def measure_long_list(count):
    """With `count` stored tasks and as many completed ones: the median start to docked over
    LIST_STARTS starts, the memory SETTLE_S after the last spawn (panel never opened), the first
    opening and the memory after it, and the median drop to stored and to shown over DROPS drops."""
    f = {}
    with Desktop(name=f"measure-list-{count}") as d:
        seed_settings(d, [f"Task {i}" for i in range(1, count + 1)], [f"Done {i}" for i in range(1, count + 1)])
        docked = []
        for run in range(LIST_STARTS):
            if run:
                stop(d)
            ms, spawned = launch_docked(d, VANTEL, "vantel")
            docked.append(ms)
        time.sleep(max(0.0, spawned + SETTLE_S - time.monotonic()))
        f["docked"], f["rss"] = statistics.median(docked), rss_mb(d.app.pid)
        f["first frame"] = open_with_frame_watch(d, docked_icon(d))
        time.sleep(0.5)
        f["rss opened"] = rss_mb(d.app.pid)
        drops = [measure_drop(d) for _ in range(DROPS)]
        f["stored"] = statistics.median(stored for stored, _ in drops)
        f["shown"] = statistics.median(shown for _, shown in drops)
    print(f"  vantel, {count} tasks: drops to stored / shown (ms): "
          f"{', '.join(f'{a:.0f}/{b:.0f}' for a, b in drops)}", flush=True)
    return f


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
            if ARGS.lists_only:
                continue
            if wm_class == "vantel":
                frames, memory = measure_panel(d)
                first_frames.append(frames[0])
                f["first frame"], f["frame"] = statistics.median(first_frames), statistics.median(frames[1:])
                f["rss 10"], f["rss 20"] = memory[OPENS // 2], memory[OPENS]
                print(f"  vantel: first openings {FIRST_CLICK_S:.0f} s after start (ms): "
                      f"{', '.join(f'{ms:.0f}' for ms in first_frames)}", flush=True)
            counts = wakeups(d.app.pid, IDLE_S)
            describe_wakeups(name, counts)
            f["wakeups"] = main_thread_wakeups(d.app.pid, counts)
            if wm_class == "vantel":
                f["cpu"], counting = measure_countdown(d)
                if not counting:
                    print("  vantel: the tray title did not change: was the countdown running?", flush=True)
                dock_frames = measure_dock_clicks(d)
                f["dock frame"] = statistics.median(dock_frames)
                print(f"  vantel: openings at docking (ms): {', '.join(f'{ms:.0f}' for ms in dock_frames)}",
                      flush=True)
                longest, busiest, (f["start stall"], start_cpu) = measure_stalls(d)
                f["stall"], f["busiest"] = longest[0], busiest[1]
                print(f"  vantel: longest turn during the build {longest[0]:.0f} ms, {longest[1]:.0f} ms of it on "
                      f"a CPU; busiest {busiest[1]:.0f} ms on a CPU in {busiest[0]:.0f} ms", flush=True)
                print(f"  vantel: longest start-up stall {f['start stall']:.0f} ms, {start_cpu:.0f} ms of it on a CPU",
                      flush=True)
                f["pulse"] = measure_pulse(d)

    lists = {}
    for count in LIST_SIZES:
        print(f"  vantel, {count} tasks: measuring...", flush=True)
        lists[count] = measure_long_list(count)

    v, bare, tea = (figures.get(n, {}) for n in ("vantel", "bare tray", "kteatime"))
    growth = v["rss 20"] - v["rss 10"] if "rss 20" in v else None
    rows = [
        (f"start to docked tray item, median of {STARTS} (ms)", "docked", 0,
         f"<= 1.3 x bare{', < kteatime' if tea else ''}",
         lambda: v["docked"] <= 1.3 * bare["docked"] and (not tea or v["docked"] < tea["docked"])),
        (f"resident memory {SETTLE_S:.0f} s after start, panel never opened (MB)", "rss", 1, "<= 60",
         lambda: v["rss"] <= 60),
        (f"resident memory after {OPENS} opens (MB)", "rss 20", 1, "<= 62", lambda: v["rss 20"] <= 62),
        (f"growth from open {OPENS // 2} to {OPENS} (MB)", None, 1, f"< {GROWTH_NOISE_MB}",
         lambda: growth < GROWTH_NOISE_MB),
        (f"CPU, countdown, panel hidden, {COUNTDOWN_S} s (% of a core)", "cpu", 2, "<= 0.2", lambda: v["cpu"] <= 0.2),
        (f"main-thread wake-ups idle, panel hidden, {IDLE_S} s", "wakeups", 0, "none of ours", None),
        (f"tray click to first frame, first open {FIRST_CLICK_S:.0f} s after start, median of {STARTS} starts (ms)",
         "first frame", 0, "<= 50", lambda: v["first frame"] <= 50),
        (f"tray click to first frame, first open at docking, median of {DOCK_CLICKS} starts (ms)", "dock frame", 0,
         "<= 200", lambda: v["dock frame"] <= 200),
        (f"longest event-loop stall, title shown to {BUILD_WINDOW_S:.0f} s, worst of {PROBED_STARTS} starts (ms)",
         "stall", 0, "<= 30", lambda: v["stall"] <= 30),
        ("  the UI thread's own CPU time in its busiest turn there (ms)", "busiest", 0, "<= 30",
         lambda: v["busiest"] <= 30),
        ("  the same before the title shows, start-up (ms)", "start stall", 0, "-", None),
        (f"CPU, panel shown, alarm banner pulsing, {PULSE_S} s (% of a core)", "pulse", 2, "<= 2",
         lambda: v["pulse"] <= 2),
        (f"tray click to first frame, median of next {OPENS - 1} (ms)", "frame", 0, "<= 50",
         lambda: v["frame"] <= 50),
        ("panel shown before the first click", "flash", None, "no", lambda: not v["flash"]),
    ]
    small, large = LIST_SIZES
    for count, (rss, opening, drop, start) in ((small, (65, 30, 50, 10)), (large, (90, 60, 100, 80))):
        n = lists[count]
        rows += [
            (f"{count} tasks + {count} completed: start to docked, median of {LIST_STARTS} (ms)", n["docked"], 0,
             f"<= {start} over the empty start", lambda n=n, start=start: n["docked"] <= v["docked"] + start),
            (f"  resident memory {SETTLE_S:.0f} s after start (MB)", n["rss"], 1, f"<= {rss}",
             lambda n=n, rss=rss: n["rss"] <= rss),
            ("  resident memory after the first opening (MB)", n["rss opened"], 1, "-", None),
            ("  tray click to first frame, first opening (ms)", n["first frame"], 0, f"<= {opening}",
             lambda n=n, opening=opening: n["first frame"] <= opening),
            (f"  drop to the stored change, median of {DROPS} (ms)", n["stored"], 0, f"<= {drop}",
             lambda n=n, drop=drop: n["stored"] <= drop),
            (f"  drop to the frame showing it, median of {DROPS} (ms)", n["shown"], 0, f"<= {drop}",
             lambda n=n, drop=drop: n["shown"] <= drop),
        ]
    header = ("figure", "vantel", "bare tray", "kteatime", "target", "met")
    table = []
    for label, key, digits, target, met in rows:
        def cell(p):
            if isinstance(key, float):
                return fmt(key, digits) if p is v else "-"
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

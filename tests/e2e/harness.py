"""A private X11 desktop for end-to-end tests of the real `vantel` program.

`Desktop` is a context manager that starts, on a display number the X server picks itself,
Xvfb (1280x800x24), a private D-Bus session bus, openbox and optionally the trayer XEmbed tray,
all with HOME, XDG folders and TMPDIR in a fresh temporary folder. `launch()` starts vantel there.
On leaving, everything it started is stopped by PID, newest first, and the folder is removed.

Helpers drive the desktop the way a user does (xdotool) and read it back (xwininfo, xprop,
import). `SoundServer` records what the program plays; `Clock` moves its wall clock. Python
standard library only; the programs come from Debian packages: xvfb, openbox, trayer, xdotool,
x11-utils, imagemagick, dbus, pulseaudio, pulseaudio-utils, libfaketime, mutter where a test asks
for it, and grim for pictures of a sway session.
"""

import ctypes
import json
import math
import os
import pwd
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from array import array
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "host"))
from analyse_bell_recording import LOUD, OFF_PITCH, PARTIALS, RATE, amplitude  # noqa: E402

WAYLAND_POINTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wayland_pointer.py")
SCREEN = (1280, 800)
TRAYER_HEIGHT = 24
# trayer along the top edge at the right, white, as wide as its icons ask for.
TRAYER_ARGS = ["--edge", "top", "--align", "right", "--widthtype", "request",
               "--height", str(TRAYER_HEIGHT), "--transparent", "false", "--tint", "0xffffff",
               "--SetDockType", "true", "--SetPartialStrut", "true"]


_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # Runs in each child before exec: if the test itself is killed (a CTest timeout), the
    # kernel stops what it started too, so no X server or bus outlives it.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


class TestFailure(AssertionError):
    pass


def wait_until(condition, timeout=20.0, message="condition", interval=0.05):
    """Polls `condition` until it returns something truthy, which is returned; fails after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure(f"timed out after {timeout} s waiting for {message}")
        time.sleep(interval)


def wait_equal(get, expected, timeout=20.0, message="value"):
    """Polls `get()` until it equals `expected`; the failure names the last value seen."""
    seen = []

    def matches():
        seen[:] = [get()]
        return seen[0] == expected

    try:
        wait_until(matches, timeout, message)
    except TestFailure:
        raise TestFailure(f"{message}: expected {expected!r}, last seen {seen[0]!r}") from None


def wait_steady(get, settle=0.3, timeout=20.0, message="value", interval=0.1):
    """Polls `get()` until it returns the same truthy value for `settle` seconds; returns it."""
    seen = {}

    def steady():
        value = get()
        if not value or seen.get("value") != value:
            seen.update(value=value, since=time.monotonic())
            return None
        return value if time.monotonic() - seen["since"] >= settle else None

    return wait_until(steady, timeout, f"{message} to hold still", interval)


def check(condition, message):
    if not condition:
        raise TestFailure(message)


class Desktop:
    def __init__(self, tray=True, screenshots=None, name="e2e", screens=(SCREEN,), trayer_args=TRAYER_ARGS,
                 wayland=False, window_manager=("openbox",)):
        """`screens`: (width, height) of each screen, side by side (Xinerama) when more than one;
        `trayer_args`: where and how trayer docks its items; `window_manager`: its command line
        (None: no window manager, the caller starts one); `wayland`: a headless sway session with
        XWayland instead of Xvfb and openbox (no trayer), its one output the size of the first screen,
        run as the user nobody when started as root, since sway refuses to run as root."""
        self.wayland = wayland
        self.tray = tray
        self.name = name
        self.screens = screens
        self.trayer_args = trayer_args
        self.window_manager = window_manager
        self.screenshots = screenshots or os.environ.get("VANTEL_SCREENSHOTS") or tempfile.gettempdir()
        self.processes = []  # (label, Popen), in start order
        self.app = None
        self.trayer = None
        self.env = None
        self.root = None

    # ----- lifecycle -----

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()
        return False

    def _start(self):
        self.root = tempfile.mkdtemp(prefix=f"vantel-{self.name}-")
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "XDG_", "QT_", "WAYLAND_"))
               and k not in ("DISPLAY", "SWAYSOCK", "TMPDIR", "LANGUAGE")}
        for var, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                         ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime"), ("TMPDIR", "tmp")):
            path = os.path.join(self.root, sub)
            os.makedirs(path, mode=0o700)
            env[var] = path
        # English texts whatever the machine's languages (LANGUAGE, dropped above, comes first).
        env["LC_ALL"] = "C.UTF-8"
        env["QT_QPA_PLATFORM"] = "xcb"
        self.env = env

        if self.wayland:
            self._start_sway()
            self._start_bus()
            return

        if len(self.screens) == 1:
            (width, height), = self.screens
            number = self._start_x_server("Xvfb", ["Xvfb", "-screen", "0", f"{width}x{height}x24"])
        else:
            # Xvfb puts several screens on top of each other; Xephyr (inside an Xvfb of its own)
            # lays them side by side. Its RandR knows only one output, so it is left out and
            # programs see the screens through Xinerama.
            width = sum(w for w, _ in self.screens)
            height = max(h for _, h in self.screens)
            host = self._start_x_server("Xvfb", ["Xvfb", "-screen", "0", f"{width}x{height}x24"])
            env["DISPLAY"] = f":{host}"
            screens = [arg for w, h in self.screens for arg in ("-screen", f"{w}x{h}")]
            number = self._start_x_server("Xephyr", ["Xephyr", "+xinerama", "-extension", "RANDR", *screens])
        env["DISPLAY"] = f":{number}"
        self._start_bus()

        if self.window_manager:
            self.start_window_manager(self.window_manager)
        if self.tray:
            self.start_trayer()

    def start_window_manager(self, argv):
        self._spawn(os.path.basename(argv[0]), list(argv))
        wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(["xprop", "-root"], check=False),
                   message=f"{argv[0]} to manage the screen")

    def _start_x_server(self, label, argv):
        """Starts an X server on a display number it picks itself; returns that number."""
        read_end, write_end = os.pipe()
        self._spawn(label, argv + ["-displayfd", str(write_end), "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number.isdigit(), f"{label} did not report its display")
        return number

    def _start_bus(self):
        bus = self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        check(self.env["DBUS_SESSION_BUS_ADDRESS"], "dbus-daemon did not report its address")

    def _start_sway(self):
        # sway's own runtime folder belongs to the user it runs as; its config starts XWayland at
        # once, lets this test's user in (XWayland admits only its own user) and reports the two
        # display names and its IPC socket (which every program of a sway session is told) to a file.
        runtime = os.path.join(self.root, "sway-runtime")
        os.makedirs(runtime, mode=0o700)
        report = os.path.join(runtime, "session")
        config = os.path.join(runtime, "config")
        with open(config, "w", encoding="utf-8") as f:
            (width, height), *_ = self.screens
            f.write(f"xwayland force\noutput * mode --custom {width}x{height}\n"
                    f"exec sh -c 'xhost +si:localuser:{pwd.getpwuid(os.geteuid()).pw_name} "
                    f"&& echo \"$WAYLAND_DISPLAY $DISPLAY $SWAYSOCK\" > {report}'\n")
        argv = ["sway", "-c", config]
        if os.geteuid() == 0:
            os.chmod(self.root, 0o711)
            os.chown(runtime, 65534, 65534)
            argv = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + argv
        sway_env = {"XDG_RUNTIME_DIR": runtime, "HOME": runtime, "PATH": "/usr/bin:/bin",
                    "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        log = open(os.path.join(self.root, "sway.log"), "ab")
        process = subprocess.Popen(argv, env=sway_env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   preexec_fn=_die_with_parent)
        self.processes.append(("sway", process))

        def displays():
            try:
                with open(report, encoding="utf-8") as f:
                    return f.read().split() or None
            except OSError:
                return None
        wayland, display, ipc = wait_until(displays, message="sway to start with XWayland")
        self.env.update(WAYLAND_DISPLAY=wayland, DISPLAY=display, SWAYSOCK=ipc, XDG_RUNTIME_DIR=runtime)
        # As in a real session: the program chooses its platform itself.
        self.env.pop("QT_QPA_PLATFORM", None)

    def start_trayer(self, attempts=3):
        # A trayer that asks to be shown while openbox is still starting may never be mapped:
        # started again, it is.
        for attempt in range(attempts):
            self.trayer = self._spawn("trayer", ["trayer"] + list(self.trayer_args))
            try:
                wait_until(self.tray_window, timeout=8.0, message="trayer's window")
                return
            except TestFailure:
                if attempt == attempts - 1:
                    raise
                self.trayer.terminate()
                self.trayer.wait()

    def _spawn(self, label, argv, **kwargs):
        log = open(os.path.join(self.root, f"{label}.log"), "ab")
        kwargs.setdefault("stdout", log)
        kwargs.setdefault("stderr", log)
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(argv, preexec_fn=_die_with_parent, **kwargs)
        self.processes.append((label, process))
        return process

    def _stop(self):
        for label, process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        if self.root and os.environ.get("VANTEL_E2E_KEEP") != "1":
            shutil.rmtree(self.root, ignore_errors=True)

    # ----- the program under test -----

    def launch(self, program, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        self.app_log = os.path.join(self.root, "vantel.log")
        log = open(self.app_log, "ab")
        self.app = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                    preexec_fn=_die_with_parent)
        self.processes.append(("vantel", self.app))
        return self.app

    def app_output(self):
        with open(self.app_log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def wait_for_exit(self, timeout=20.0):
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"vantel still runs {timeout} s later")

    # ----- reading the screen -----

    def work_area(self):
        """The desktop's work area, (x, y, width, height): what docks and panels leave free."""
        numbers = re.findall(r"\d+", self.prop_root("_NET_WORKAREA").partition("=")[2])
        return tuple(int(n) for n in numbers[:4])

    def xembed_tray_manager(self):
        """The window that owns the XEmbed tray selection of screen 0 (a tray is ready), or 0."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XGetSelectionOwner.restype = ctypes.c_ulong
        xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = xlib.XOpenDisplay(self.env["DISPLAY"].encode())
        check(display, f"cannot open display {self.env['DISPLAY']}")
        try:
            return xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0))
        finally:
            xlib.XCloseDisplay(display)

    def screen_size(self):
        out = self.run(["xwininfo", "-root"])
        return tuple(int(re.search(rf"{key}:\s+(\d+)", out).group(1)) for key in ("Width", "Height"))

    def prop_root(self, name):
        return self.run(["xprop", "-root", name], check=False).strip()

    def run(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise TestFailure(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result.stdout

    def search(self, name=None, classname=None, onlyvisible=False):
        """Window ids (ints) matching a window name or WM_CLASS class/instance (regular expressions)."""
        argv = ["xdotool", "search"]
        if onlyvisible:
            argv.append("--onlyvisible")
        if name is not None:
            argv += ["--name", name]
        elif classname is not None:
            argv += ["--class", classname]
        out = self.run(argv, check=False)
        return [int(line) for line in out.split()]

    def tray_window(self):
        ids = self.search(name="^panel$", onlyvisible=True)
        return ids[0] if ids else None

    def tree(self):
        """Every window as (id, name, x, y, width, height), absolute positions."""
        out = self.run(["xwininfo", "-root", "-tree"])
        windows = []
        for match in re.finditer(
                r"^\s*(0x[0-9a-f]+) (\(has no name\)|\".*?\")?.*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)\s*$",
                out, re.M):
            wid, name, w, h, _, _, x, y = match.groups()
            windows.append((int(wid, 16), (name or "").strip('"'), int(x), int(y), int(w), int(h)))
        return windows

    def info(self, wid):
        """xwininfo of one window as a dict: x, y (absolute), width, height, viewable."""
        out = self.run(["xwininfo", "-id", str(wid)], check=False)
        values = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("width", "Width"), ("height", "Height")):
            match = re.search(rf"{label}:\s+(-?\d+)", out)
            if not match:
                return None
            values[key] = int(match.group(1))
        values["viewable"] = "Map State: IsViewable" in out
        return values

    def prop(self, wid, name):
        return self.run(["xprop", "-id", str(wid), name], check=False).strip()

    def net_wm_state(self, wid):
        return self.prop(wid, "_NET_WM_STATE")

    def screenshot(self, filename, crop=None, scale=None):
        """Saves the screen (or the (x, y, width, height) part of it, optionally enlarged by
        `scale` with square pixels) as a PNG in the screenshots folder; returns its path."""
        os.makedirs(self.screenshots, exist_ok=True)
        path = os.path.join(self.screenshots, filename)
        if self.wayland:
            x, y, w, h = crop or (0, 0, *self.screen_size())
            self.run(["grim", "-g", f"{x},{y} {w}x{h}", "-s", str(scale or 1), path])
            return path
        argv = ["import", "-window", "root"]
        if crop:
            x, y, w, h = crop
            argv += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        if scale:
            argv += ["-filter", "point", "-resize", f"{scale * 100}%"]
        self.run(argv + [path])
        return path

    def pixels(self, x, y, width=1, height=1):
        """The colours of a screen rectangle, row by row, as (r, g, b) tuples, 0-255."""
        out = self.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "txt:-"])
        return [tuple(int(v) for v in match.groups())
                for match in re.finditer(r"^\d+,\d+: \((\d+),(\d+),(\d+)", out, re.M)]

    def pixel(self, x, y):
        return self.pixels(x, y)[0]

    def grab(self):
        """The whole screen as an `Image`, Wayland clients included in a sway session (grim)."""
        argv = ["grim", "-t", "ppm", "-"] if self.wayland else ["import", "-window", "root", "-depth", "8", "ppm:-"]
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=30)
        check(result.returncode == 0, f"{argv[0]} failed: {result.stderr.decode().strip()}")
        return Image.from_ppm(result.stdout)

    # ----- acting as the user -----

    def click(self, x, y, button=1):
        if self.wayland:
            # Through the compositor, so Wayland clients (a bar) get the press as well as X11 ones.
            self.run(["python3", WAYLAND_POINTER, str(x), str(y), *map(str, self.screen_size()), str(button)])
            return
        # No --sync: it waits for a motion that never comes when the pointer is already there.
        # The server handles the move before the click either way (one client, in order).
        self.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])

    def key(self, *keys):
        self.run(["xdotool", "key", "--clearmodifiers"] + list(keys))


class Image:
    """A screen picture: `rgb(x, y)`, and the boxes (x, y, width, height) of pixels that match."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def from_ppm(cls, ppm):
        # P6, width, height, maxval (255), one whitespace byte, then the pixels.
        fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        check(fields and fields.group(3) == b"255", "not an 8-bit PPM picture")
        return cls(int(fields.group(1)), int(fields.group(2)), ppm[fields.end():])

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def crop(self, area):
        """The pixels of the (x, y, width, height) area, row by row, as bytes."""
        x, y, w, h = area
        return b"".join(self.data[3 * (row * self.width + x):3 * (row * self.width + x + w)] for row in range(y, y + h))

    def box(self, matches, area=None):
        """The bounding box of the pixels of `area` (default: all) for which `matches(x, y)`, or None."""
        x0, y0, w, h = area or (0, 0, self.width, self.height)
        xs, ys = [], []
        for y in range(max(y0, 0), min(y0 + h, self.height)):
            for x in range(max(x0, 0), min(x0 + w, self.width)):
                if matches(x, y):
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else None

    def red_ball(self, area=None):
        """The box of vantel's red ball (the tray icon's picture) in `area`, or None."""
        def red(x, y):
            r, g, b = self.rgb(x, y)
            return r > 150 and g < 110 and b < 110
        return self.box(red, area)

    def changed(self, other, area=None):
        """The box of the pixels that differ from `other`, a picture of the same screen, or None."""
        return self.box(lambda x, y: self.rgb(x, y) != other.rgb(x, y), area)

    def text_rows(self, area):
        """The rows of text in `area` (a menu): (top, bottom) of each band of rows with ink, where
        ink is what differs clearly from the area's most common colour; bands under 5 rows (borders,
        separators) are left out."""
        x0, y0, w, h = area
        counts = {}
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                counts[self.rgb(x, y)] = counts.get(self.rgb(x, y), 0) + 1
        ground = max(counts, key=counts.get)

        def inked(y):
            # Two pixels in from each side, past the menu's border.
            return any(sum(abs(a - b) for a, b in zip(self.rgb(x, y), ground)) > 150 for x in range(x0 + 2, x0 + w - 2))

        bands, top = [], None
        for y in range(y0 + 2, y0 + h - 1):
            if inked(y) and top is None:
                top = y
            elif not inked(y) and top is not None:
                bands.append((top, y - 1))
                top = None
        return [(a, b) for a, b in bands if b - a >= 4]


# ----- vantel's own windows -----

PANEL_SIZE = (360, 750)
# The middle of the panel's "Start" button, from the panel's top-left corner.
START_BUTTON = (122, 264)


def seed_settings(d, tasks=(), history=()):
    """Makes vantel's settings file hold only these tasks and completed tasks (texts, top first),
    written in the stored form, as a start finds them."""
    def stored(texts, completed):
        records = [{"id": str(1000 + i), "text": text, "createdAt": "2026-01-05T09:00:00.000",
                    **({"completedAt": "2026-01-06T10:00:00.000"} if completed else {})}
                   for i, text in enumerate(texts)]
        value = json.dumps(records, separators=(",", ":"))
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'
    folder = os.path.join(d.env["XDG_CONFIG_HOME"], "vantel")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "vantel.conf"), "w", encoding="utf-8") as f:
        f.write("[General]\n")
        f.write(f"vantel-tasks={stored(tasks, False)}\n")
        if history:
            f.write(f"vantel-history={stored(history, True)}\n")


def add_task(d, a11y, text):
    """Adds a task the way a user does: "Add task", the text typed, "Add"; waits for its row."""
    a11y.do("Press", "push button", "Add task")
    # Keys typed before the field holds the focus go elsewhere.
    a11y.wait_for("", "text", states={"focused"})
    d.run(["xdotool", "type", "--delay", "20", text])
    a11y.wait_for(text, "text")
    a11y.do("Press", "push button", "Add")
    a11y.wait_for(text, "label")


def vantel_windows(d, visible):
    """(window id, xwininfo dict) of every window of vantel's, or only the viewable ones."""
    return [(wid, info) for wid in d.search(classname="^vantel$", onlyvisible=visible)
            for info in [d.info(wid)] if info]


def tray_icons(d):
    """The docked XEmbed items: vantel's windows in trayer's window, on whichever edge it is (an
    item wider than a side bar sticks out of it)."""
    tray = d.tray_window()
    bar = tray and d.info(tray)
    if not bar:
        return []
    return [info for _, info in vantel_windows(d, visible=True)
            if bar["x"] <= info["x"] < bar["x"] + bar["width"] and bar["y"] <= info["y"] < bar["y"] + bar["height"]]


def tray_icon(d):
    """The docked XEmbed item, or None."""
    return next(iter(tray_icons(d)), None)


def docked_icon(d, message="vantel's icon in the tray, with room for its title", settle=0.3, wide=True, timeout=20.0):
    """Waits for the docked item to show its title beside the icon, and then for its place and
    size to hold still for `settle` seconds: the icon image follows the title and widens the item,
    and a press while trayer lays its items out again can be lost.
    `wide`: wait for the title too (a tray along a side edge keeps its items square); `timeout`: at
    most this many seconds."""

    def icon():
        found = tray_icon(d)
        return found if found and (not wide or found["width"] >= 2 * found["height"]) else None

    return wait_steady(icon, settle, timeout, message)


def panel(d):
    """(window id, info) of the panel window, shown or not."""
    for wid, info in vantel_windows(d, visible=False):
        if (info["width"], info["height"]) == PANEL_SIZE:
            return wid, info
    return None


def panel_shown(d):
    found = panel(d)
    return found is not None and found[1]["viewable"]


def press_icon(d, icon, button=1):
    d.click(icon["x"] + icon["width"] // 2, icon["y"] + icon["height"] // 2, button)


def toggle_panel(d, icon, shown=True, message=None):
    """Presses the item with the left button and waits until the panel is shown (or hidden)."""
    press_icon(d, icon)
    wait_until(lambda: panel_shown(d) == shown,
               message=message or f"the panel to {'show' if shown else 'hide'}")


def expected_panel_position(icon):
    """Where the panel goes under an icon in the top bar: centred under the icon's middle, its top
    4 pixels below the icon, and moved left as far as it must to lie 4 pixels inside the screen."""
    centred = math.floor(icon["x"] + icon["width"] / 2 - PANEL_SIZE[0] / 2 + 0.5)
    return min(centred, SCREEN[0] - PANEL_SIZE[0] - 4), icon["y"] + icon["height"] + 4


def open_menu(d):
    """vantel's visible popup menu: neither the icon nor the panel."""
    for _, info in vantel_windows(d, visible=True):
        if info["y"] >= TRAYER_HEIGHT and (info["width"], info["height"]) != PANEL_SIZE:
            return info
    return None


def choose(d, menu, entry):
    """Clicks an entry of the three-row menu: "Open Vantel", a separator, "Quit Vantel"."""
    row = {"Open Vantel": 0.22, "Quit Vantel": 0.8}[entry]
    d.click(menu["x"] + menu["width"] // 2, menu["y"] + int(menu["height"] * row))


# ----- sound and time -----

FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
ENGINE_ERROR = "[VantelAudio] engine start error: "
STRIKE_INTERVAL_S = 3.5


class SoundServer:
    """A private PulseAudio server whose one sink writes every frame it renders, silence
    included, to a FIFO at the pace of the system clock; a thread copies the FIFO into memory.

    A pipe sink rather than a null sink read with parec: parec leaves the null sink's silent
    stretches out, and the tests need the silence after the bell on the same timeline as
    the sound before it."""

    def __init__(self, desktop):
        folder = os.path.join(desktop.root, "pulse")
        os.makedirs(folder)
        fifo = os.path.join(folder, "sink.fifo")
        socket = os.path.join(folder, "native")
        self.address = f"unix:{socket}"
        desktop._spawn("pulseaudio", [
            "pulseaudio", "--daemonize=no", "--system=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
            "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr",
            f"--load=module-pipe-sink file={fifo} sink_name=vantel_e2e format=float32le rate={RATE} channels=1"
            " use_system_clock_for_timing=yes",
            f"--load=module-native-protocol-unix auth-anonymous=1 socket={socket}"])
        env = dict(desktop.env, PULSE_SERVER=self.address)

        def ready():
            if not os.path.exists(fifo):
                return False
            return subprocess.run(["pactl", "info"], env=env, capture_output=True, timeout=10).returncode == 0

        wait_until(ready, message="the private sound server")
        self.data = bytearray()
        self.lock = threading.Lock()
        threading.Thread(target=self._copy, args=(fifo,), daemon=True).start()
        wait_until(lambda: self.frames() > RATE // 10, message="the sink to render")

    def _copy(self, fifo):
        with open(fifo, "rb", buffering=0) as source:
            while chunk := source.read(16384):
                with self.lock:
                    self.data += chunk

    def frames(self):
        with self.lock:
            return len(self.data) // 4

    def samples(self, begin, end):
        with self.lock:
            x = array("f")
            x.frombytes(bytes(self.data[begin * 4:end * 4]))
            return x

    def first_loud(self, begin):
        """The first frame from `begin` on that carries sound, or None."""
        x = self.samples(begin, self.frames())
        for i, v in enumerate(x):
            if v > LOUD or v < -LOUD:
                return begin + i
        return None


def check_partials(sound, onset):
    """Checks the three partials of the strike that begins at frame `onset`, and nothing off
    pitch; returns what was found, one text per partial."""
    begin = onset + RATE // 50  # past the 15 ms attack
    wait_until(lambda: sound.frames() >= begin + RATE // 2, message="half a second of the strike")
    x = sound.samples(begin, begin + RATE // 2)
    found = []
    for hz, amp in PARTIALS:
        got = amplitude(x, 0, len(x), hz)
        found.append(f"{hz:g} Hz {got:.3f}")
        check(0.6 * amp <= got <= 1.05 * amp, f"partial {hz} Hz at {got:.3f}, expected about {amp}")
    for hz in OFF_PITCH:
        got = amplitude(x, 0, len(x), hz)
        check(got < 0.01, f"{got:.3f} at {hz} Hz, which the bell does not have")
    return found


class Clock:
    """The program's wall clock, moved through libfaketime's timestamp file."""

    def __init__(self, desktop):
        self.file = os.path.join(desktop.root, "faketime")
        self.set("+0")

    def set(self, offset):
        with open(self.file + ".new", "w") as f:
            f.write(offset + "\n")
        os.replace(self.file + ".new", self.file)

    def env(self):
        # Read at every call, so a jump reaches the next tick; the monotonic clock stays real,
        # so the 500 ms ticker and the bell's 3.5 s repeat keep their pace.
        return {"LD_PRELOAD": FAKETIME, "FAKETIME_TIMESTAMP_FILE": self.file,
                "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}


class SniHost:
    """sni_host (a StatusNotifierItem watcher and host built for the tests) on the desktop's bus:
    one command line in, one answer line out."""

    def __init__(self, desktop, program):
        self.process = desktop._spawn("sni_host", [program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        check(self._next() == "ready", "sni_host did not start")

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.decode().rstrip("\n"))

    def _next(self, timeout=20):
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            raise TestFailure("sni_host did not answer") from None

    def ask(self, command):
        self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()
        return self._next()

    def items(self):
        return self.ask("items").split()[1:]

    def get(self, name):
        return self.ask(f"get {name}").partition(" ")[2]

    def title(self):
        """The tray title: the item's label beside its icon."""
        return self.get("XAyatanaLabel")

    def menu(self):
        return dict(entry.split("=", 1) for entry in self.ask("menu").partition(" ")[2].split("|"))

    def stop(self):
        """The watcher goes away, as when the desktop's panel quits."""
        self.process.terminate()
        self.process.wait(timeout=5)


class Accessibility:
    """vantel's accessibility tree on the desktop's bus, read and acted on the way a screen reader
    does, through a11y_tree.py under Debian's python3 (python3-pyatspi). Starts the desktop's
    AT-SPI bus; launch vantel afterwards with `ENV` in its environment."""

    ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
    SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "a11y_tree.py")

    def __init__(self, desktop, python="/usr/bin/python3"):
        self.d = desktop
        self.python = python
        desktop._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

    def _script(self, *args):
        return subprocess.run([self.python, self.SCRIPT, "vantel", *args], env=self.d.env,
                              capture_output=True, text=True, timeout=30)

    def tree(self):
        """Every accessible object as a dict: role, name, description, x, y, width, height,
        states (a set), actions (a list), showing, and value: (current, minimum, maximum) or None."""
        nodes = []
        for line in self._script().stdout.splitlines():
            role, name, description, x, y, w, h, states, actions, value = line.split("\t")
            states = set(filter(None, states.split(",")))
            nodes.append({"role": role, "name": name, "description": description, "x": int(x), "y": int(y),
                          "width": int(w), "height": int(h), "states": states,
                          "actions": list(filter(None, actions.split(","))), "showing": "showing" in states,
                          "value": tuple(float(v) for v in value.split(",")) if value else None})
        return nodes

    def find(self, name, role=None, states=()):
        """The first object on screen with this name (and role, and states), or None."""
        for node in self.tree():
            if (node["name"] == name and node["showing"] and node["width"] > 0 and role in (None, node["role"])
                    and node["states"].issuperset(states)):
                return node
        return None

    def wait_for(self, name, role=None, states=()):
        described = ", ".join([role or "any role", *sorted(states)])
        return wait_until(lambda: self.find(name, role, states), message=f'"{name}" ({described}) on screen')

    def set_value(self, role, name, value):
        """Sets the value of the first object on screen with this role and name, as a screen
        reader does; fails when there is none."""
        result = self._script("--set", str(value), role, name)
        check(result.returncode == 0, f'cannot set {role} "{name}" to {value}: {result.stderr.strip()}')

    def do(self, action, role, name, description=None):
        """Performs an accessible action (e.g. "Press") on the first object on screen with this
        role and name (and description); fails when there is none."""
        result = self._script("--do", action, role, name, *([description] if description is not None else []))
        check(result.returncode == 0, f'no "{action}" action on {role} "{name}": {result.stderr.strip()}')

    def click(self, node):
        """Clicks the middle of an object with the mouse."""
        self.d.click(node["x"] + node["width"] // 2, node["y"] + node["height"] // 2)


class QuoteService:
    """The quotation service on loopback: the same quotation (a dict with "quoteText" and
    "quoteAuthor") for every request. Its `url` goes into VANTEL_QUOTES_URL."""

    def __init__(self, quote):
        body = json.dumps(quote).encode()

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def program_from_argv():
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        print(f"usage: {sys.argv[0]} <path to vantel>", file=sys.stderr)
        sys.exit(2)
    return sys.argv[1]


def arguments_from_argv(count, usage):
    """The test's `count` command-line arguments; prints `usage` and ends with status 2 when
    fewer are given."""
    if len(sys.argv) < count + 1:
        print(usage, file=sys.stderr)
        sys.exit(2)
    return sys.argv[1:count + 1]


def run_tests(tests):
    """Runs each (name, function) in order, prints one line per test, exits non-zero on a failure."""
    failed = 0
    for name, function in tests:
        started = time.monotonic()
        try:
            function()
            print(f"PASS {name} ({time.monotonic() - started:.1f} s)", flush=True)
        except Exception as error:  # noqa: BLE001 - every failure is reported the same way
            failed += 1
            print(f"FAIL {name}: {error}", flush=True)
    print(f"{len(tests) - failed} passed, {failed} failed", flush=True)
    sys.exit(1 if failed else 0)

#!/usr/bin/env python3
"""The real vantel on desktops that show no tray: openbox alone, and GNOME's mutter without GNOME
Shell (so without the AppIndicator extension or any other tray). The panel is then an ordinary
window: shown at the start, at the top right of the work area, with a taskbar entry whose title
carries the time left, kept when another window takes the focus, shown and hidden by a start.
A tray that comes later takes the item, and the panel hides on focus loss again; once it has gone,
the panel is a window again."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (PANEL_SIZE, Desktop, check, docked_icon, panel, panel_shown, program_from_argv,  # noqa: E402
                     run_tests, wait_until)

PROGRAM = program_from_argv()
# A start waits 2 s for a tray host; the window is there within a second more.
SHOWN_WITHIN = 3.0


def active_window(d):
    out = d.run(["xdotool", "getactivewindow"], check=False).strip()
    return int(out) if out.isdigit() else None


def other_window(d):
    """Another program's window, given the focus as a click on it would."""
    d._spawn("xmessage", ["xmessage", "-name", "other", "-geometry", "300x100+100+300", "another program"])
    wid = wait_until(lambda: next(iter(d.search(name="^other$", onlyvisible=True)), None),
                     message="the other program's window")
    d.run(["xdotool", "windowactivate", str(wid)], check=False)
    wait_until(lambda: active_window(d) == wid, message="the other window to take the focus")
    return wid


def window_type(d, wid):
    """The first of the window's types that these window managers know (Qt names KDE's own first)."""
    types = d.prop(wid, "_NET_WM_WINDOW_TYPE").partition(" = ")[2].split(", ")
    return next((t for t in types if t.startswith("_NET_")), None)


def taskbar_entry(d, wid):
    """What a taskbar and the window switcher go by: listed, an ordinary window, no skip mark,
    owned by no other window."""
    return (hex(wid) in d.prop_root("_NET_CLIENT_LIST")
            and "_NET_WM_STATE_SKIP_TASKBAR" not in d.net_wm_state(wid)
            and window_type(d, wid) == "_NET_WM_WINDOW_TYPE_NORMAL"
            and "not found" in d.prop(wid, "WM_TRANSIENT_FOR"))


def window_title(d, wid):
    return d.prop(wid, "_NET_WM_NAME").partition(" = ")[2].strip('"')


# The desktops without a tray: a bare window manager, and GNOME's own as an X11 compositing
# manager without GNOME Shell.
WINDOW_MANAGERS = {"openbox": ("openbox",), "mutter": ("mutter", "--x11", "--sm-disable")}


def check_no_tray(window_manager):
    with Desktop(name=f"no-tray-{window_manager}", tray=False, window_manager=WINDOW_MANAGERS[window_manager]) as d:
        started = time.monotonic()
        d.launch(PROGRAM)
        wait_until(lambda: panel_shown(d), timeout=SHOWN_WITHIN, message="the panel to show without a tray")
        print(f"  {window_manager}: shown {time.monotonic() - started:.2f} s after the start", flush=True)
        wid, info = panel(d)
        x, y, width, height = d.work_area()
        check((info["x"], info["y"]) == (x + width - PANEL_SIZE[0] - 4, y + 4)
              and info["y"] + info["height"] <= y + height, f"not at the work area's top right: {info}")
        wait_until(lambda: taskbar_entry(d, wid), timeout=5,
                   message=f"a taskbar entry ({d.net_wm_state(wid)}, {window_type(d, wid)})")
        check(window_title(d, wid) == "Vantel", f"title {window_title(d, wid)!r}")
        # Drawn, not only mapped: the light panel's white body where the desktop was (a compositing
        # window manager fades windows in).
        wait_until(lambda: min(d.pixel(info["x"] + 180, info["y"] + 700)) > 240, timeout=5,
                   message="the panel to be drawn")
        d.screenshot(f"no_tray_{window_manager}.png")

        other_window(d)
        time.sleep(0.5)
        check(panel_shown(d), "the window hid when another window took the focus")

        d.run([PROGRAM, "--start"])
        wait_until(lambda: re.fullmatch(r"2[45]:\d\d — Vantel", window_title(d, wid)),
                   message=f"the time in the title (last {window_title(d, wid)!r})")
        wm_name = d.prop(wid, "WM_NAME")
        check(re.search(r"2[45]:\d\d", wm_name), f"WM_NAME without the time: {wm_name}")

        d.run([PROGRAM])
        wait_until(lambda: not panel_shown(d), message="a second start to hide the window")
        d.run([PROGRAM])
        wait_until(lambda: panel_shown(d), message="a third start to show the window")

        d.start_trayer()
        docked_icon(d, message="the icon in the tray that came")
        wait_until(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in d.net_wm_state(wid), timeout=5,
                   message="the taskbar entry to go")
        check(panel_shown(d), "the panel hid when the tray came")
        d.run(["xdotool", "windowactivate", str(wid)], check=False)
        wait_until(lambda: active_window(d) == wid, message="the panel to take the focus")
        other = next(iter(d.search(name="^other$", onlyvisible=True)))
        d.run(["xdotool", "windowactivate", str(other)], check=False)
        wait_until(lambda: not panel_shown(d), message="the panel to hide on focus loss with a tray")

        # The tray goes for good: a window again, shown with its taskbar entry.
        d.trayer.terminate()
        d.trayer.wait()
        wait_until(lambda: panel_shown(d), timeout=5, message="the window to come back when the tray went")
        wait_until(lambda: taskbar_entry(d, wid), timeout=5, message="the taskbar entry to come back")


run_tests([(f"no tray: {wm}", lambda wm=wm: check_no_tray(wm)) for wm in WINDOW_MANAGERS])

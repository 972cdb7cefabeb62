#!/usr/bin/env python3
"""The panel window of the real vantel: hidden when start-up ends, 360 x 750, undecorated, without
a taskbar entry, not resizable, and closing it does not end the program."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (docked_icon, PANEL_SIZE, Desktop, check, panel, panel_shown, program_from_argv,  # noqa: E402
                     run_tests, toggle_panel, tray_icon, wait_until)

PROGRAM = program_from_argv()


def open_panel(d):
    d.launch(PROGRAM)
    icon = docked_icon(d)
    check(not panel_shown(d), "the panel shows before the first click on the tray item")
    toggle_panel(d, icon, message="the panel after a click on the tray item")
    return panel(d)[0]


def test_the_panel_window():
    with Desktop(name="window") as d:
        wid = open_panel(d)
        info = d.info(wid)
        check((info["width"], info["height"]) == PANEL_SIZE, f"panel is {info['width']} x {info['height']}")
        check("_NET_WM_STATE_SKIP_TASKBAR" in d.net_wm_state(wid), f"taskbar entry: {d.net_wm_state(wid)}")
        # Undecorated: Motif hints with no decorations; fixed size: equal minimum and maximum.
        motif = d.prop(wid, "_MOTIF_WM_HINTS").split("=")[-1].split(",")
        check(len(motif) >= 3 and int(motif[0], 16) & 0x2 and int(motif[2], 16) == 0, f"decorations: {motif}")
        hints = d.prop(wid, "WM_NORMAL_HINTS")
        check("program specified minimum size: 360 by 750" in hints
              and "program specified maximum size: 360 by 750" in hints, f"size hints: {hints}")
        d.screenshot("window_open.png")
        # The second show keeps the taskbar mark: the window manager drops it on every hide.
        toggle_panel(d, tray_icon(d), shown=False)
        toggle_panel(d, tray_icon(d), message="the panel to show again")
        check("_NET_WM_STATE_SKIP_TASKBAR" in d.net_wm_state(wid), "taskbar entry after showing again")


def test_closing_the_window_keeps_the_program():
    with Desktop(name="close") as d:
        wid = open_panel(d)
        # As the window manager's close button does: _NET_CLOSE_WINDOW.
        d.run(["wmctrl", "-i", "-c", hex(wid)])
        wait_until(lambda: not panel_shown(d), message="the window to close")
        check(d.app.poll() is None, "vantel ended when its window was closed")
        # The closed window lost the focus, so the panel counts as hidden: one press shows it.
        time.sleep(1.0)
        check(d.app.poll() is None, "vantel ended after its window was closed")
        toggle_panel(d, tray_icon(d), message="the panel again after closing it")


run_tests([("the panel window", test_the_panel_window),
           ("closing the window keeps the program", test_closing_the_window_keeps_the_program)])

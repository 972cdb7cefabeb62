#!/usr/bin/env python3
"""The real vantel in a Wayland session (sway, headless, with XWayland): it runs as an X11 client,
registers its item with the session's StatusNotifierWatcher (sni_host), a press reported over
D-Bus opens the panel on the screen, and "Quit Vantel" ends it with status 0.

usage: test_wayland.py <vantel> <sni_host>"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import arguments_from_argv, SniHost, Desktop, check, run_tests, vantel_windows, wait_until  # noqa: E402

PROGRAM, SNI_HOST = arguments_from_argv(2, __doc__.splitlines()[-1])


def shown_panel(d):
    return next((info for _, info in vantel_windows(d, visible=True) if info["width"] == 360), None)


def test_sway_session():
    with Desktop(name="wayland", wayland=True) as d:
        host = SniHost(d, SNI_HOST)
        d.launch(PROGRAM)
        wait_until(host.items, message="the item to register with the session's watcher")
        width, height = d.screen_size()
        # A press near the top right corner, where a bar's tray would be.
        check(host.ask(f"activate {width - 20} 10") == "ok", "Activate was refused")
        panel = wait_until(lambda: shown_panel(d), message="the panel on XWayland")
        check(0 <= panel["x"] and panel["x"] + panel["width"] <= width and 0 <= panel["y"]
              and panel["y"] + panel["height"] <= height, f"panel {panel} not on the {width} x {height} screen")
        quit_id = [item for item, text in host.menu().items() if text == "Quit Vantel"][0]
        host.ask(f"click {quit_id}")
        status = d.wait_for_exit()
        check(status == 0, f'"Quit Vantel" ended vantel with status {status}: {d.app_output()}')


run_tests([("a sway session with XWayland", test_sway_session)])

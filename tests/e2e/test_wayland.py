#!/usr/bin/env python3
"""The real vantel in a Wayland session (sway, headless, with XWayland): it runs as an X11 client,
registers its item with the session's StatusNotifierWatcher (sni_host), a press reported over
D-Bus opens the panel on the screen, and "Quit Vantel" ends it with status 0. With waybar, whose
tray reports a point inside the icon rather than on the screen, a click on the icon opens the
panel at the top right, just below the bar.

usage: test_wayland.py <vantel> <sni_host>"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import arguments_from_argv, SniHost, Desktop, check, run_tests, vantel_windows, wait_until  # noqa: E402

PROGRAM, SNI_HOST = arguments_from_argv(2, __doc__.splitlines()[-1])
BAR_HEIGHT = 30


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


def red_icon(d, width):
    """The middle of the red ball in waybar's strip along the top, from sway's own picture of the
    output (the bar is no X11 window), or None."""
    ball = d.grab().red_ball((0, 0, width, BAR_HEIGHT))
    return ball and (ball[0] + ball[2] // 2, ball[1] + ball[3] // 2)


def test_waybar_click():
    with Desktop(name="waybar", wayland=True) as d:
        config = os.path.join(d.root, "waybar.json")
        with open(config, "w", encoding="utf-8") as f:
            json.dump({"layer": "top", "position": "top", "height": BAR_HEIGHT, "modules-right": ["tray"],
                       "tray": {"icon-size": 20}}, f)
        style = os.path.join(d.root, "waybar.css")
        with open(style, "w", encoding="utf-8") as f:
            f.write("window#waybar { background: #303030; }\n")
        # waybar is the session's StatusNotifierWatcher and host.
        d._spawn("waybar", ["waybar", "-c", config, "-s", style])
        d.launch(PROGRAM)
        width, height = d.screen_size()
        x, y = wait_until(lambda: red_icon(d, width), message="vantel's icon in waybar's tray")
        d.click(x, y)
        panel = wait_until(lambda: shown_panel(d), message="the panel after a click in waybar")
        where = f"panel {panel}, icon at ({x}, {y}), {BAR_HEIGHT} px bar on a {width} x {height} screen"
        check(0 <= panel["x"] and panel["x"] + panel["width"] <= width and panel["y"] + panel["height"] <= height,
              f"not on the screen: {where}")
        check(BAR_HEIGHT <= panel["y"] <= BAR_HEIGHT + 40, f"not just below the bar: {where}")
        check(panel["x"] <= x < panel["x"] + panel["width"], f"not under the icon: {where}")


run_tests([("a sway session with XWayland", test_sway_session), ("waybar's tray", test_waybar_click)])

#!/usr/bin/env python3
"""Where the real vantel opens its panel on the tray layouts that Linux desktops ship: trayer on
each edge, a second screen, a scale factor of 2, a laptop screen shorter than the panel, and a
StatusNotifierItem host that reports only the pressed point. Wherever the tray is, the whole panel
lies inside the work area, 4 pixels below (or above, or beside) the icon, centred on it where that
fits. One table, one desktop per row.

usage: test_placement.py <vantel> <sni_host> <python with pyatspi>"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (arguments_from_argv, SniHost, Accessibility, Desktop, check, docked_icon, run_tests,  # noqa: E402
                     vantel_windows, wait_until)

PROGRAM, SNI_HOST, PYTHON = arguments_from_argv(3, __doc__.splitlines()[-1])

GAP = 4


def trayer(edge, align, thickness=24):
    return ["--edge", edge, "--align", align, "--widthtype", "request", "--height", str(thickness),
            "--transparent", "false", "--tint", "0xffffff", "--SetDockType", "true", "--SetPartialStrut", "true"]


# name, screens, trayer's place, scale, the icon's side of the panel, the screen the panel must be on
ROWS = [
    ("top bar, right end", [(1280, 800)], trayer("top", "right"), 1, "below", 0),
    ("top bar, left end", [(1280, 800)], trayer("top", "left"), 1, "below", 0),
    ("bottom bar, right end", [(1280, 800)], trayer("bottom", "right"), 1, "above", 0),
    ("left edge", [(1280, 800)], trayer("left", "left"), 1, "beside", 0),
    ("scale 2", [(2560, 1600)], trayer("top", "right", thickness=48), 2, "below", 0),
    ("short laptop screen", [(1366, 768)], trayer("top", "right", thickness=32), 1, "below", 0),
]


def the_panel(d, scale):
    """The panel window (360 logical pixels wide) while it shows, else None."""
    for _, info in vantel_windows(d, visible=True):
        if info["width"] == 360 * scale and info["height"] > 200:
            return info
    return None


def screen_rect(screens, index):
    left = sum(w for w, _ in screens[:index])
    return (left, 0, screens[index][0], screens[index][1])


def check_placement(name, p, icon, work, screen, scale, side):
    gap = GAP * scale
    right, bottom = p["x"] + p["width"], p["y"] + p["height"]
    where = f"{name}: panel {p}, icon {icon}, work area {work}, screen {screen}"
    # Inside the work area and on the screen that holds the icon.
    for area in (work, screen):
        check(area[0] <= p["x"] and right <= area[0] + area[2] and area[1] <= p["y"]
              and bottom <= area[1] + area[3], f"outside {area}: {where}")
    check(p["height"] <= 750 * scale, f"taller than 750: {where}")
    # Qt places in logical pixels: at scale 2 an icon edge on an odd pixel is off by one.
    def near(value, expected):
        return abs(value - expected) < scale

    if side == "below":
        check(near(p["y"], icon["y"] + icon["height"] + gap), f"not {gap} px below the icon: {where}")
    elif side == "above":
        check(near(bottom, icon["y"] - gap), f"not {gap} px above the icon: {where}")
    else:
        # Beside the bar: an item wider than a side bar sticks out of it.
        check(near(p["x"], min(icon["x"] + icon["width"], work[0]) + gap), f"not {gap} px beside the bar: {where}")
    if side != "beside":
        centred = icon["x"] + icon["width"] // 2 - p["width"] // 2
        fits = work[0] <= centred and centred + p["width"] <= work[0] + work[2]
        check(not fits or abs(p["x"] - centred) <= scale, f"not centred under the icon: {where}")


def open_and_check(name, screens, trayer_args, scale, side, on_screen):
    with Desktop(name="placement", screens=screens, trayer_args=trayer_args) as d:
        a11y = Accessibility(d, PYTHON)
        d.launch(PROGRAM, extra_env={"QT_SCALE_FACTOR": str(scale), **Accessibility.ENV})
        icon = docked_icon(d, wide=side != "beside")
        # Pressed inside the bar: an item wider than a side bar sticks out of it.
        bar = d.info(d.tray_window())
        d.click((icon["x"] + min(icon["x"] + icon["width"], bar["x"] + bar["width"])) // 2,
                icon["y"] + icon["height"] // 2)
        p = wait_until(lambda: the_panel(d, scale), message=f"{name}: the panel after a click")
        d.screenshot(f"placement_{name.replace(' ', '_').replace(',', '')}.png")
        check_placement(name, p, icon, d.work_area(), screen_rect(screens, on_screen), scale, side)
        if p["height"] < 750 * scale:
            # Shorter than the panel's content: its last section scrolls into view.
            d.run(["xdotool", "mousemove", str(p["x"] + p["width"] // 2), str(p["y"] + p["height"] // 2)])
            d.run(["xdotool", "click", "--repeat", "15", "--delay", "30", "5"])

            def newer_quote_inside():
                node = a11y.find("Newer quote", "push button")
                return node and p["y"] <= node["y"] and node["y"] + node["height"] <= p["y"] + p["height"]
            wait_until(newer_quote_inside, message=f"{name}: the quotes' buttons scrolled into the panel")


# Hosts that report only the pressed point (in the display's own pixels): the bar's thickness
# stands for the icon, a square at that point. trayer only reserves the bar.
# name, screens, trayer's place, scale, the pressed point, the icon's side, the panel's screen
SNI_ROWS = [
    # trayer cannot sit on a second monitor, so the press there comes from the host alone.
    ("StatusNotifierItem on the second screen", [(1280, 800), (1280, 800)], trayer("top", "right"), 1,
     (2500, 10), "below", 1),
    ("StatusNotifierItem at the bottom right, scale 2", [(2560, 1600)], trayer("bottom", "left", thickness=48), 2,
     (2540, 1580), "above", 0),
    # (0, 0) is what a host reports that knows no point; here it lies on a bar all the same. No
    # icon is known then: the panel goes to the top right of the work area.
    ("StatusNotifierItem pressed at (0, 0) under a top bar", [(1280, 800)], trayer("top", "left"), 1,
     (0, 0), "corner", 0),
]


def activate_and_check(name, screens, trayer_args, scale, point, side, on_screen):
    with Desktop(name="placement-sni", screens=screens, trayer_args=trayer_args) as d:
        host = SniHost(d, SNI_HOST)
        d.launch(PROGRAM, extra_env={"QT_SCALE_FACTOR": str(scale)})
        wait_until(host.items, message="the item to register with the watcher")
        # The label comes with start-up's wiring of the tray: a press before it would be lost.
        wait_until(lambda: host.get("XAyatanaLabel") == "25:00", message="the item's label")
        check(host.ask(f"activate {point[0]} {point[1]}") == "ok", "Activate was refused")
        p = wait_until(lambda: the_panel(d, scale), message=f"{name}: the panel after Activate")
        d.screenshot(f"placement_{name.replace(' ', '_').replace(',', '')}.png")
        if side == "corner":
            x, y, width, _ = d.work_area()
            check(abs(p["x"] + p["width"] - (x + width - GAP)) <= scale and abs(p["y"] - (y + GAP)) <= scale,
                  f"{name}: panel {p} not at the top right of the work area {d.work_area()}")
            return
        thickness = 24 * scale
        top = 0 if side == "below" else screens[on_screen][1] - thickness
        icon = {"x": point[0] - thickness // 2, "y": top, "width": thickness, "height": thickness}
        check_placement(name, p, icon, d.work_area(), screen_rect(screens, on_screen), scale, side)


run_tests([(row[0], lambda row=row: open_and_check(*row)) for row in ROWS]
          + [(row[0], lambda row=row: activate_and_check(*row)) for row in SNI_ROWS])

#!/usr/bin/env python3
"""The real vantel in an XEmbed tray (trayer on openbox, no StatusNotifierWatcher on the bus):
the item docks with its title readable beside the icon, left presses drop the panel below it and
hide it again, the right press opens the menu, and "Quit Vantel" ends the program with status 0.
A tray that loses the icon's first request to dock (lossy_tray) still gets the icon.

usage: test_tray_xembed.py <vantel> <lossy_tray>"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (docked_icon, PANEL_SIZE, TRAYER_HEIGHT, Desktop, arguments_from_argv, check, choose,  # noqa: E402
                     expected_panel_position, open_menu, panel, panel_shown, press_icon, run_tests, toggle_panel, tray_icon,
                     vantel_windows, wait_equal, wait_until)

PROGRAM, LOSSY_TRAY = arguments_from_argv(2, __doc__.splitlines()[-1])


def start(d):
    d.launch(PROGRAM)
    return docked_icon(d)


def test_item_docks_with_its_title_beside_the_icon():
    with Desktop(name="xembed-dock") as d:
        icon = start(d)
        # trayer gives the icon the width it asks for: the 22-pixel ball and the title beside it.
        check(icon["width"] >= 2.5 * icon["height"], f"icon window is {icon['width']}x{icon['height']}")
        r, g, b = d.pixel(icon["x"] + 11, icon["y"] + 15)
        check(r > 150 and g < 120 and b < 120, f"no red ball at the icon's left: {(r, g, b)}")
        title_area = d.pixels(icon["x"] + 26, icon["y"] + 2, icon["width"] - 28, icon["height"] - 4)
        light = sum(1 for p in title_area if min(p) > 200)
        dark = sum(1 for p in title_area if max(p) < 60)
        check(light >= 25 and dark >= len(title_area) // 3,
              f"no light title on a dark ground beside the ball ({light} light, {dark} dark pixels)")
        d.screenshot("xembed_tray_title.png", crop=(icon["x"] - 20, 0, icon["width"] + 20, TRAYER_HEIGHT), scale=6)
        d.screenshot("xembed_desktop.png")
        check(not panel_shown(d), "the panel shows before any click")
        check("[TrayService]" not in d.app_output(), d.app_output())


def test_left_presses_toggle_the_panel_below_the_icon():
    with Desktop(name="xembed-toggle") as d:
        icon = start(d)
        toggle_panel(d, icon)
        wid, _ = panel(d)
        expected = expected_panel_position(icon)
        wait_equal(lambda: (d.info(wid)["x"], d.info(wid)["y"]), expected, message="the panel's top-left corner")
        # No taskbar entry: a utility window, or one that says to skip the taskbar.
        kind = d.prop(wid, "_NET_WM_WINDOW_TYPE") + d.net_wm_state(wid)
        check("_NET_WM_WINDOW_TYPE_UTILITY" in kind or "_NET_WM_STATE_SKIP_TASKBAR" in kind, kind)
        motif = [int(v, 16) for v in d.prop(wid, "_MOTIF_WM_HINTS").split("=")[-1].split(",")]
        check(motif[0] & 2 and motif[2] == 0, f"the panel has a frame: {motif}")
        hints = d.prop(wid, "WM_NORMAL_HINTS")
        check("minimum size: 360 by 750" in hints and "maximum size: 360 by 750" in hints, hints)
        d.screenshot("xembed_panel_open.png")

        toggle_panel(d, icon, shown=False, message="the second press to hide the panel")
        toggle_panel(d, icon, message="the third press to show the panel again")
        d.click(200, 500)
        wait_until(lambda: not panel_shown(d), message="a press outside to hide the panel")


def test_right_press_menu_toggles_and_quits():
    with Desktop(name="xembed-menu") as d:
        icon = start(d)
        press_icon(d, icon, button=3)
        menu = wait_until(lambda: open_menu(d), message="the menu")
        check(not panel_shown(d), "the right press toggled the panel")
        d.screenshot("xembed_tray_menu.png", crop=(menu["x"] - 120, 0, menu["width"] + 120 + 20, menu["y"] + menu["height"] + 10),
                     scale=3)
        choose(d, menu, "Open Vantel")
        wait_until(lambda: panel_shown(d), message='"Open Vantel" to show the panel')

        # With the panel shown the menu opens over it, and "Open Vantel" hides the panel.
        press_icon(d, icon, button=3)
        menu = wait_until(lambda: open_menu(d), message="the menu over the shown panel")
        check(panel_shown(d), "opening the menu hid the panel")
        choose(d, menu, "Open Vantel")
        wait_until(lambda: not panel_shown(d), message='"Open Vantel" to hide the shown panel')

        press_icon(d, icon, button=3)
        menu = wait_until(lambda: open_menu(d), message="the menu")
        choose(d, menu, "Quit Vantel")
        status = d.wait_for_exit()
        check(status == 0, f'"Quit Vantel" ended vantel with status {status}')


def test_tray_started_after_the_program_gets_the_item():
    with Desktop(tray=False, name="xembed-late") as d:
        d.launch(PROGRAM)
        # With no tray at all the panel comes as a window, once the start has waited for a tray.
        wait_until(lambda: panel_shown(d), message="the panel as a window without a tray")
        check(not tray_icon(d), "an icon without a tray")
        d.start_trayer()
        icon = docked_icon(d, "the icon, with room for its title, in the late tray")
        toggle_panel(d, icon, shown=False, message="a press in the late tray to hide the panel")
        toggle_panel(d, icon, message="the panel to show from the late tray")



def test_a_tray_that_loses_the_first_request_gets_the_icon():
    with Desktop(tray=False, name="xembed-lossy") as d:
        d._spawn("lossy_tray", [LOSSY_TRAY])
        wait_until(d.xembed_tray_manager, message="the lossy tray")
        d.launch(PROGRAM)

        def docked():
            trays = d.search(name="^Lossy tray$", onlyvisible=True)
            tray = trays and d.info(trays[0])
            picture = tray and d.grab()
            return tray and [info for _, info in vantel_windows(d, visible=True)
                             if tray["x"] <= info["x"] < tray["x"] + tray["width"]
                             and tray["y"] <= info["y"] < tray["y"] + tray["height"]
                             and picture.red_ball((info["x"], info["y"], info["width"], info["height"]))]
        wait_until(docked, timeout=10, message="the red ball in the tray that lost the icon's first request")
        with open(os.path.join(d.root, "lossy_tray.log"), encoding="utf-8") as log:
            told = log.read().split()
        check(told[:1] == ["lost"] and "docked" in told, f"the tray's log: {told}")
        check(not panel_shown(d), "the panel shows as a window beside the tray")


if __name__ == "__main__":
    run_tests([
        ("item docks with its title beside the icon", test_item_docks_with_its_title_beside_the_icon),
        ("left presses toggle the panel below the icon", test_left_presses_toggle_the_panel_below_the_icon),
        ("right press menu toggles and quits", test_right_press_menu_toggles_and_quits),
        ("tray started after the program gets the item", test_tray_started_after_the_program_gets_the_item),
        ("a tray that loses the first request gets the icon", test_a_tray_that_loses_the_first_request_gets_the_icon),
    ])

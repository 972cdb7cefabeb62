#!/usr/bin/env python3
"""The real vantel on a desktop that runs a StatusNotifierWatcher (sni_host, a small watcher and
host built for this test): the item registers with its title as label, presses reported over
D-Bus drop the panel below the pressed point, malformed calls are refused, and "Quit Vantel"
chosen through dbusmenu ends the program with status 0. A watcher that starts after the program
gets the item too, in place of the XEmbed icon, and when it goes the icon is back in the XEmbed
tray."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (PANEL_SIZE, SniHost, TRAYER_HEIGHT, Desktop, check, docked_icon, panel, panel_shown,  # noqa: E402
                     run_tests, toggle_panel, tray_icon, vantel_windows, wait_equal, wait_until)

if len(sys.argv) < 3:
    print(f"usage: {sys.argv[0]} <path to vantel> <path to sni_host>", file=sys.stderr)
    sys.exit(2)
PROGRAM, SNI_HOST = sys.argv[1], sys.argv[2]


def panel_position(d):
    """The panel's top-left corner while it shows, else None."""
    found = panel(d)
    return (found[1]["x"], found[1]["y"]) if found and found[1]["viewable"] else None


def popup_menu(d):
    for _, info in vantel_windows(d, visible=False):
        if info["viewable"] and (info["width"], info["height"]) != PANEL_SIZE and info["height"] > TRAYER_HEIGHT:
            return info
    return None


def entry_id(host, label):
    ids = [item for item, text in host.menu().items() if text == label]
    check(len(ids) == 1, f"no single {label!r} in {host.menu()}")
    return ids[0]


def test_item_registers_opens_the_panel_and_quits():
    # trayer stands in for the desktop's top bar: it reserves the top 24 pixels (a strut).
    with Desktop(tray=True, name="sni") as d:
        host = SniHost(d, SNI_HOST)
        d.launch(PROGRAM)
        wait_until(host.items, message="the item to register with the watcher")
        wait_equal(lambda: host.get("XAyatanaLabel"), "25:00", message="the label")
        check(host.get("XAyatanaLabelGuide") == "00:00", host.get("XAyatanaLabelGuide"))
        check(host.get("ToolTip") == "25:00", host.get("ToolTip"))
        for name, value in (("Id", "vantel"), ("Category", "ApplicationStatus"), ("Status", "Active"),
                            ("ItemIsMenu", "false")):
            check(host.get(name) == value, f"{name} is {host.get(name)!r}")
        # The 22 x 22 ball as big-endian ARGB: the pixel at (11, 16) is opaque red.
        icon = wait_until(lambda: (v := host.get("IconPixmap")) != "none" and v, message="the icon")
        size, length, argb = icon.split()
        check(size == "22x22" and length == str(22 * 22 * 4), icon)
        a, r, g, b = (int(argb[i:i + 2], 16) for i in range(0, 8, 2))
        check(a == 255 and r > 180 and g < 110 and b < 110, f"pixel (11, 16) is {argb}")
        check(list(host.menu().values()) == ["Open Vantel", "-", "Quit Vantel"], host.menu())
        check(tray_icon(d) is None, "an XEmbed icon shows next to the StatusNotifierItem")

        # A malformed call is refused and changes nothing.
        check(host.ask("activate-text").startswith("error org.freedesktop.DBus.Error"), "Activate with texts")
        check(host.ask("click 99").startswith("error "), "a click on no menu entry")
        check(panel_position(d) is None and d.app.poll() is None, "a malformed call changed something")

        # A press in the top bar: the panel opens under the pressed point, 4 pixels below the bar.
        check(host.ask("activate 700 10") == "ok", "Activate")
        wait_equal(lambda: panel_position(d), (700 - 180, TRAYER_HEIGHT + 4), message="the panel below the bar")
        d.screenshot("sni_panel_open.png")
        check(host.ask("activate 700 10") == "ok", "Activate")
        wait_equal(lambda: panel_position(d), None, message="the second press to hide the panel")
        # A point on no bar (a host that reports one inside its icon): where no icon is known, at
        # the top right of the work area.
        check(host.ask("activate 400 300") == "ok", "Activate")
        wait_equal(lambda: panel_position(d), (1280 - 360 - 4, TRAYER_HEIGHT + 4), message="the panel at the top right")
        check(host.ask(f"click {entry_id(host, 'Open Vantel')}") == "ok", "Open Vantel")
        wait_equal(lambda: panel_position(d), None, message='"Open Vantel" to hide the shown panel')

        # A host that draws no menu asks the item to: it opens at the pressed point.
        check(host.ask("contextmenu 900 10") == "ok", "ContextMenu")
        menu = wait_until(lambda: popup_menu(d), message="the item's own menu")
        check(abs(menu["x"] - 900) < 200 and menu["y"] <= 40, f"menu at {menu}")
        d.key("Escape")
        wait_equal(lambda: popup_menu(d), None, message="Escape to close the menu")

        check(host.ask(f"click {entry_id(host, 'Quit Vantel')}") in ("ok", "error org.freedesktop.DBus.Error.NoReply"),
              "Quit Vantel")
        status = d.wait_for_exit()
        check(status == 0, f'"Quit Vantel" ended vantel with status {status}')
        check("[TrayService]" not in d.app_output(), d.app_output())


# Started with no watcher, or with one: the icon moves whichever way the desktop changes.
FOLLOW_ROWS = [("watcher started after the program", False), ("watcher running at the start", True)]


def the_item_follows_a_watcher_that_comes_and_goes(watcher_first):
    with Desktop(tray=True, name="sni-late") as d:
        host = SniHost(d, SNI_HOST) if watcher_first else None
        d.launch(PROGRAM)
        if not watcher_first:
            wait_until(lambda: tray_icon(d), message="the XEmbed icon while no watcher runs")
            host = SniHost(d, SNI_HOST)
        wait_until(host.items, message="the item to register with the watcher")
        wait_equal(lambda: host.get("XAyatanaLabel"), "25:00", message="the label")
        check(list(host.menu().values()) == ["Open Vantel", "-", "Quit Vantel"], host.menu())
        wait_equal(lambda: tray_icon(d), None, message="the XEmbed icon to go")

        # The watcher goes (a panel restarted, an extension switched off): back into trayer.
        host.stop()
        icon = docked_icon(d, "the icon back in trayer within 5 s of the watcher going", timeout=5)
        toggle_panel(d, icon, message="the panel to show from the icon back in trayer")
        toggle_panel(d, icon, shown=False)

        # And into the next watcher once more.
        host = SniHost(d, SNI_HOST)
        wait_until(host.items, message="the item to register with the new watcher")
        wait_equal(lambda: tray_icon(d), None, message="the XEmbed icon to go again")
        check(not panel_shown(d), "the move showed the panel")
        host.ask(f"click {entry_id(host, 'Quit Vantel')}")
        check(d.wait_for_exit() == 0, "vantel did not quit with status 0")


if __name__ == "__main__":
    run_tests([
        ("item registers, opens the panel and quits", test_item_registers_opens_the_panel_and_quits),
    ] + [(f"the item follows a watcher that comes and goes: {name}",
           lambda first=first: the_item_follows_a_watcher_that_comes_and_goes(first)) for name, first in FOLLOW_ROWS])

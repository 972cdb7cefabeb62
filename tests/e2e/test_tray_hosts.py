#!/usr/bin/env python3
"""The real vantel in the trays of the panels and bars Debian ships, driven as a user drives them:
the icon is found on the screen by its red ball, pressed with the pointer, and the host's own menu
is opened with a right press and its entries found in a picture of it. One table, one row per
host; each row is a host set-up and the checks that apply to it.

usage: test_tray_hosts.py <vantel> [part of a host's name: that row alone]"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (PANEL_SIZE, Desktop, TestFailure, arguments_from_argv, check,  # noqa: E402
                     run_tests, wait_steady, vantel_windows, wait_until)

PROGRAM, = arguments_from_argv(1, __doc__.splitlines()[-1])
XFCONFD = "/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"
# How far the panel may lie from the bar on the bar's side, and from the icon along the bar.
NEAR = 40
BAR_HEIGHT = 28
MENU_ENTRIES = ["Open Vantel", "Quit Vantel"]  # the separator between them is no text row


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def wait_for_xembed_tray(d):
    """Until the host owns the XEmbed tray selection: as in a session, the tray is up before the
    programs that show in it start."""
    wait_until(d.xembed_tray_manager, message="the host's XEmbed tray")


def wait_for_watcher(d):
    """Until the host's StatusNotifierWatcher is on the bus (as wait_for_xembed_tray)."""
    ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
           "org.freedesktop.DBus.NameHasOwner", "string:org.kde.StatusNotifierWatcher"]
    wait_until(lambda: "boolean true" in d.run(ask, check=False), message="the host's StatusNotifierWatcher")


# ----- the hosts: each set-up starts one on the desktop, by PID, with its configuration in the
# desktop's private XDG_CONFIG_HOME -----

def xfce_panel(side):
    # xfconf's snap positions: 6 is the top left corner, 8 the bottom left; at 100 % length the
    # bar spans the edge. The separator that expands pushes the status tray to the right end.
    position = {"top": 6, "bottom": 8}[side]
    channel = f"""<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p={position};x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="{BAR_HEIGHT}"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
      <property name="style" type="uint" value="0"/>
    </property>
    <property name="plugin-2" type="string" value="systray"/>
  </property>
</channel>
"""

    def start(d):
        write(os.path.join(d.env["XDG_CONFIG_HOME"], "xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml"), channel)
        # Started by hand, before anything asks for it, so the bus does not start one of its own.
        d._spawn("xfconfd", [XFCONFD])
        d.start_window_manager(["xfwm4", "--compositor=off"])
        d._spawn("xfce4-panel", ["xfce4-panel"])
        wait_for_watcher(d)
    return start


def gtk_sni_tray(d):
    d._spawn("gtk-sni-tray", ["gtk-sni-tray-standalone", "--top", "--end", "--watcher", "--size", str(BAR_HEIGHT)])
    wait_for_watcher(d)


def polybar(d):
    # The README's module, which runs `vantel` from the PATH.
    bin_dir = os.path.join(d.root, "bin")
    os.makedirs(bin_dir)
    os.symlink(os.path.abspath(PROGRAM), os.path.join(bin_dir, "vantel"))
    write(os.path.join(d.env["XDG_CONFIG_HOME"], "polybar/config.ini"), f"""[bar/main]
width = 100%
height = {BAR_HEIGHT}
background = #ffffff
foreground = #000000
font-0 = Noto Sans:size=12;3
modules-left = vantel
tray-position = right
tray-maxsize = 22
tray-background = #ffffff

[module/vantel]
type = custom/script
exec = vantel --status --follow
tail = true
interval = 5
""")
    d._spawn("polybar", ["polybar", "main"], env=dict(d.env, PATH=f"{bin_dir}:{d.env['PATH']}"))
    # Not left to settle: vantel starts as soon as polybar owns the tray, as in a session that
    # starts both at once, when polybar can lose the icon's first request to dock.
    wait_for_xembed_tray(d)


def tint2(d):
    write(os.path.join(d.env["XDG_CONFIG_HOME"], "tint2/tint2rc"), f"""rounded = 0
border_width = 0
background_color = #ffffff 100
border_color = #ffffff 0
panel_items = S
panel_position = top right horizontal
panel_size = 100% {BAR_HEIGHT}
panel_background_id = 1
strut_policy = follow_size
systray_padding = 2 2 4
systray_icon_size = 22
""")
    d._spawn("tint2", ["tint2"])
    wait_for_xembed_tray(d)


def waybar(d):
    write(os.path.join(d.env["XDG_CONFIG_HOME"], "waybar/config"), json.dumps(
        {"layer": "top", "position": "top", "height": BAR_HEIGHT, "modules-right": ["tray"],
         "tray": {"icon-size": 22, "spacing": 4}}))
    d._spawn("waybar", ["waybar"])
    wait_for_watcher(d)


# ----- what a row checks, in order; each step gets the row's state -----

class Row:
    def __init__(self, d, side):
        self.d = d
        self.side = side
        self.bar = None   # (x, y, width, height) of the bar
        self.icon = None  # box of the red ball in it

    def icon_centre(self):
        x, y, w, h = self.icon
        return x + w // 2, y + h // 2


def bar_area(row):
    """The bar: the strip of the screen its strut keeps out of the work area (on sway, which has
    no work area for X11 clients, the bar's configured height at the top)."""
    width, height = row.d.screen_size()
    if row.d.wayland:
        return 0, 0, width, BAR_HEIGHT

    def reserved():
        x, y, w, h = row.d.work_area()
        below = height - (y + h)
        if row.side == "top" and y > 0:
            return 0, 0, width, y
        if row.side == "bottom" and below > 0:
            return 0, y + h, width, below
        return None
    return wait_until(reserved, message=f"the bar to reserve the {row.side} edge")


def icon_shows(row):
    """The red ball shows in the bar, and holds still (hosts lay their items out again as they come)."""
    row.icon = wait_steady(lambda: row.d.grab().red_ball(row.bar), message="vantel's red ball in the bar")
    check(row.icon[2] >= 10 and row.icon[3] >= 10, f"the ball is only {row.icon[2]} x {row.icon[3]}")


def shown_panel(row):
    # By its width: on a screen shorter than the panel it is made to fit.
    return next((info for _, info in vantel_windows(row.d, visible=True) if info["width"] == PANEL_SIZE[0]), None)


def check_next_to_icon(row, info):
    width, height = row.d.screen_size()
    check(0 <= info["x"] and info["x"] + info["width"] <= width and 0 <= info["y"]
          and info["y"] + info["height"] <= height, f"panel {info} not wholly on the {width} x {height} screen")
    _, bar_y, _, bar_h = row.bar
    gap = info["y"] - (bar_y + bar_h) if row.side == "top" else bar_y - (info["y"] + info["height"])
    check(0 <= gap <= NEAR, f"panel {info} is {gap} px from the {row.side} bar {row.bar}")
    x, _ = row.icon_centre()
    check(info["x"] - NEAR <= x <= info["x"] + info["width"] + NEAR, f"panel {info} is not beside the icon at x {x}")


def hide_panel(row):
    row.d.click(*row.icon_centre())
    wait_until(lambda: not shown_panel(row), message="a press on the icon to hide the panel")


def click_opens_panel(row):
    row.d.click(*row.icon_centre())
    # A window manager may still move it once; what counts is where it stays.
    info = wait_steady(lambda: shown_panel(row), message="a press on the icon to show the panel")
    try:
        check_next_to_icon(row, info)
    finally:
        hide_panel(row)


def open_host_menu(row):
    """Right-presses the icon and finds the host's menu: what changed on the screen outside the
    bar (where the pressed icon is drawn pressed), with one text row per entry. Returns the menu's
    box and the y of each entry's middle."""
    before = row.d.grab()
    row.d.click(*row.icon_centre(), button=3)
    _, bar_y, _, bar_h = row.bar
    outside = (0, bar_y + bar_h, before.width, before.height - bar_y - bar_h) if row.side == "top" \
        else (0, 0, before.width, bar_y)

    def menu():
        after = row.d.grab()
        box = after.changed(before, area=outside)
        rows = box and after.text_rows(box)
        return rows and len(rows) == len(MENU_ENTRIES) and (box, rows)
    box, rows = wait_until(menu, timeout=8, interval=0.3, message="the host's menu with its two entries")
    return box, {entry: (top + bottom) // 2 for entry, (top, bottom) in zip(MENU_ENTRIES, rows)}


def choose_in_host_menu(row, entry):
    box, entries = open_host_menu(row)
    row.d.click(box[0] + box[2] // 2, entries[entry])


def menu_opens_panel(row):
    choose_in_host_menu(row, "Open Vantel")
    info = wait_until(lambda: shown_panel(row), timeout=5, message='"Open Vantel" to show the panel')
    try:
        check_next_to_icon(row, info)
    finally:
        hide_panel(row)


def menu_quits(row):
    choose_in_host_menu(row, "Quit Vantel")
    try:
        status = row.d.app.wait(timeout=5)
    except Exception:
        raise TestFailure('vantel still runs 5 s after "Quit Vantel"') from None
    check(status == 0, f'"Quit Vantel" ended vantel with status {status}')


def module_counts_down(row):
    """The bar's own module (`vantel --status --follow`), drawn at the bar's left: text that holds
    still while the countdown waits and changes from second to second once `vantel --start` runs it."""
    module = (row.bar[0], row.bar[1], 200, row.bar[3])

    def text():
        picture = row.d.grab().crop(module)
        return picture if len(set(picture[i:i + 3] for i in range(0, len(picture), 3))) > 2 else None
    waiting = wait_until(text, message="the module's text in the bar")
    # Nothing to wait for: what is checked is that a second goes by without a change.
    time.sleep(1.2)
    check(row.d.grab().crop(module) == waiting, "the module's text changes before the countdown runs")
    row.d.run([PROGRAM, "--start"])
    seen = [waiting]
    for second in range(2):
        seen.append(wait_until(lambda: (t := text()) and t != seen[-1] and t, timeout=5,
                               message=f"the module's text to change ({second + 1})"))
    row.d.screenshot("hosts_polybar_module.png", crop=module)


def icon_inside_polybar_tray(row):
    """vantel's window lies inside polybar's tray window and shows the red ball. Checked once the
    countdown has run a while: the title changes then, and an icon that resizes itself for it can
    leave the square slot polybar gave it."""
    def docked():
        tray = row.d.search(name="^Polybar tray window$", onlyvisible=True)
        t = tray and row.d.info(tray[0])
        if not t:
            return None
        picture = row.d.grab()
        return [info for _, info in vantel_windows(row.d, visible=True)
                if t["x"] <= info["x"] and info["x"] + info["width"] <= t["x"] + t["width"]
                and t["y"] <= info["y"] and info["y"] + info["height"] <= t["y"] + t["height"]
                and picture.red_ball((info["x"], info["y"], info["width"], info["height"]))]
    try:
        wait_until(docked, timeout=5, message="a window of vantel's showing the red ball in polybar's tray")
    except TestFailure as error:
        raise TestFailure(f"{error}; vantel's windows: {[info for _, info in vantel_windows(row.d, visible=True)]}") \
            from None


# ----- the table -----

HOSTS = [
    # name, Desktop arguments, set-up, the bar's side, steps
    ("xfce4-panel status tray, top", dict(window_manager=None), xfce_panel("top"), "top",
     (icon_shows, click_opens_panel, menu_opens_panel, menu_quits)),
    ("xfce4-panel status tray, bottom", dict(window_manager=None), xfce_panel("bottom"), "bottom",
     (icon_shows, click_opens_panel, menu_opens_panel, menu_quits)),
    ("gtk-sni-tray-standalone", {}, gtk_sni_tray, "top",
     (icon_shows, click_opens_panel, menu_opens_panel, menu_quits)),
    ("polybar tray and module", {}, polybar, "top",
     (icon_shows, module_counts_down, icon_inside_polybar_tray, click_opens_panel)),
    ("waybar on sway", dict(wayland=True), waybar, "top",
     (icon_shows, click_opens_panel, menu_opens_panel, menu_quits)),
    ("tint2", {}, tint2, "top", (icon_shows, click_opens_panel)),
    ("trayer", dict(tray=True), None, "top", (icon_shows, click_opens_panel)),
]


def host_test(name, desktop, set_up, side, steps):
    """One row: the steps in order, on a desktop of its own."""
    def test():
        options = dict(tray=False, name="hosts")
        options.update(desktop)
        with Desktop(**options) as d:
            row = Row(d, side)
            if set_up:
                set_up(d)
            row.bar = bar_area(row)
            d.launch(PROGRAM)
            for step in steps:
                try:
                    step(row)
                except Exception as error:
                    d.screenshot(f"hosts_{name.split()[0]}_{side}_{step.__name__}.png")
                    raise TestFailure(f"{step.__name__}: {error}") from None
            d.screenshot(f"hosts_{name.split()[0]}_{side}.png")
    return name, test


if __name__ == "__main__":
    only = sys.argv[2] if len(sys.argv) > 2 else ""
    run_tests([host_test(*host) for host in HOSTS if only in host[0]])

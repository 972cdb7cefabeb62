#!/usr/bin/env python3
"""The program of the portable build (Qt's tray icon, Qt Multimedia, no D-Bus of its own) on an
XEmbed tray: the item docks, a left press drops the panel onto the screen below it, a focus
countdown runs out when the program's wall clock jumps 30 minutes ahead, the bell rings through
Qt Multimedia into a private PulseAudio server, and "Quit Vantel" ends the program with status 0.

usage: test_portable.py <vantel of the portable build>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (ENGINE_ERROR, START_BUTTON, TRAYER_HEIGHT, Clock, Desktop, SoundServer, check,  # noqa: E402
                     check_partials, choose, docked_icon, expected_panel_position, panel, press_icon, program_from_argv,
                     run_tests, toggle_panel, vantel_windows, wait_equal, wait_until)

PROGRAM = program_from_argv()


def title_picture(d, icon):
    """The pixels of the item's title, drawn into its picture beside the 22-pixel ball."""
    return d.pixels(icon["x"] + 24, icon["y"], icon["width"] - 24, icon["height"])


def new_window(d, known):
    """(id, info) of a shown window of vantel's other than the tray item and those in `known`
    (window ids), or None."""
    for wid, info in vantel_windows(d, visible=True):
        in_tray = info["y"] < TRAYER_HEIGHT and info["height"] <= TRAYER_HEIGHT
        if wid not in known and not in_tray:
            return wid, info
    return None


def shown_windows(d):
    return {wid for wid, _ in vantel_windows(d, visible=True)}


def test_portable_program_docks_rings_and_quits():
    with Desktop(name="portable") as d:
        sound = SoundServer(d)
        clock = Clock(d)
        d.launch(PROGRAM, {"PULSE_SERVER": sound.address, **clock.env()})
        icon = docked_icon(d)

        toggle_panel(d, icon)
        # Below the item, where the bounds from QSystemTrayIcon::geometry() put it.
        wid, _ = panel(d)
        wait_equal(lambda: (d.info(wid)["x"], d.info(wid)["y"]), expected_panel_position(icon),
                   message="the panel's top-left corner")
        shown = d.info(wid)
        d.screenshot("portable_panel.png")

        # "Start", then the title in the tray leaves "25:00": the countdown runs on the real clock.
        before = title_picture(d, icon)
        d.click(shown["x"] + START_BUTTON[0], shown["y"] + START_BUTTON[1])
        wait_until(lambda: title_picture(d, icon) != before, message="the tray title to count down")
        # Hidden, so that the end of the countdown is also a notification.
        toggle_panel(d, icon, shown=False)
        quiet_from = sound.frames()
        before_alarm = shown_windows(d)
        clock.set("+30m")

        onset = wait_until(lambda: sound.first_loud(quiet_from), timeout=5, message="the bell on the sink")
        check_partials(sound, onset)
        # The notification: the tray icon's own message window, pointing at the item. A press on it
        # closes it, and then it covers the item no more.
        message, shown = wait_until(lambda: new_window(d, before_alarm), message="the notification beside the tray")
        d.screenshot("portable_alarm.png")
        check(ENGINE_ERROR not in d.app_output(), d.app_output())
        d.click(shown["x"] + shown["width"] // 2, shown["y"] + shown["height"] - 10)
        wait_until(lambda: message not in shown_windows(d), message="the notification to close")

        # The title "Done! 🍅" has widened the item.
        icon = docked_icon(d)
        before_menu = shown_windows(d)
        press_icon(d, icon, button=3)
        _, menu = wait_until(lambda: new_window(d, before_menu), message="the menu")
        choose(d, menu, "Quit Vantel")
        status = d.wait_for_exit()
        check(status == 0, f'"Quit Vantel" ended vantel with status {status}')


if __name__ == "__main__":
    run_tests([("portable program docks, rings and quits", test_portable_program_docks_rings_and_quits)])

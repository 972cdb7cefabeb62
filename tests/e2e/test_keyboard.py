#!/usr/bin/env python3
"""The panel's keys in the real program.

vantel runs on a private desktop with accessibility on; the panel is opened from the tray item
and, once it holds the keyboard focus, driven by keys alone (xdotool). What the keys did is read
back from the accessibility tree, and from the window itself for Escape.

usage: test_keyboard.py <vantel> [<python3 with pyatspi>]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (docked_icon, Accessibility, Desktop, check, panel, panel_shown, program_from_argv,  # noqa: E402
                     run_tests, toggle_panel, wait_until)

PROGRAM = program_from_argv()
A11Y_PYTHON = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin/python3"

TASK = "Water the plants"
BUTTON, LABEL, TEXT = "push button", "label", "text"


# Each step: what it shows, the input as ("key", keysym) or ("type", text), then what must be on
# screen afterwards as (role, name[, states]) and what must not be, as (role, name). The steps run
# in order on one panel; a key that must change nothing is followed by one that changes
# something, which the program handles after it.
STEPS = [
    ("Space starts", [("key", "space")],
     [(BUTTON, "Pause"), (LABEL, "FOCUS")], [(LABEL, "25:00")]),
    ("2 while running changes nothing; Space pauses", [("key", "2"), ("key", "space")],
     [(BUTTON, "Start"), (LABEL, "FOCUS")], [(BUTTON, "Pause"), (LABEL, "SHORT BREAK"), (LABEL, "25:00")]),
    ("R resets", [("key", "r")],
     [(BUTTON, "Start"), (LABEL, "25:00")], []),
    ("2 while idle picks the short break", [("key", "2")],
     [(LABEL, "05:00"), (LABEL, "SHORT BREAK")], [(LABEL, "FOCUS")]),
    ("N opens the entry with the focus in its field", [("key", "n")],
     [(TEXT, "", ("editable", "focused"))], []),
    ("typing and Return add the task and close the entry", [("type", TASK), ("key", "Return")],
     [(LABEL, TASK), (LABEL, "05:00")], [(TEXT, "")]),
]


def send(d, kind, value):
    if kind == "key":
        d.key(value)
    else:
        d.run(["xdotool", "type", "--delay", "20", value])


def test_the_panel_is_driven_by_keys():
    with Desktop(name="keyboard") as d:
        a11y = Accessibility(d, A11Y_PYTHON)
        d.launch(PROGRAM, Accessibility.ENV)
        toggle_panel(d, docked_icon(d), message="the panel to open")
        a11y.wait_for("Start", BUTTON)
        window = panel(d)[0]
        wait_until(lambda: d.run(["xdotool", "getwindowfocus"]).strip() == str(window),
                   message="the panel to hold the keyboard focus")

        for what, commands, present, absent in STEPS:
            for kind, value in commands:
                send(d, kind, value)

            def holds():
                return (all(a11y.find(name, role, *states) for role, name, *states in present)
                        and not any(a11y.find(name, role) for role, name in absent))

            try:
                wait_until(holds, timeout=10, message=what)
            except AssertionError:
                shown = sorted((node["role"], node["name"]) for node in a11y.tree() if node["showing"])
                raise AssertionError(f"{what}: on screen {shown}") from None

        d.key("Escape")
        wait_until(lambda: not panel_shown(d), message="Escape to hide the panel")
        check(d.app.poll() is None, "vantel ended")


if __name__ == "__main__":
    run_tests([("the panel is driven by keys", test_the_panel_is_driven_by_keys)])

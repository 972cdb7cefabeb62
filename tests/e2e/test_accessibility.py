#!/usr/bin/env python3
"""The panel as assistive technology sees it, in the real program.

vantel runs on a private desktop (Xvfb, openbox, trayer, a private session bus with the AT-SPI
bus, accessibility always on) with a local quotation service. The tests read its accessible tree
the way a screen reader does (a11y_tree.py under Debian's python3 with pyatspi), check roles,
names and states, and drive the panel through accessible actions only; the only mouse click
is the one on the tray item that opens the panel, and typing goes to the focused entry field.

usage: test_accessibility.py <vantel> [<python3 with pyatspi>]
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (docked_icon, Accessibility, Desktop, QuoteService, check, panel_shown,  # noqa: E402
                     program_from_argv, run_tests, toggle_panel, wait_until)

PROGRAM = program_from_argv()
A11Y_PYTHON = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin/python3"

QUOTE = {"quoteText": "Well begun is half done. ", "quoteAuthor": "Aristotle"}
TASK = "Write the report"

BUTTON, LABEL, LINK, TEXT = "push button", "label", "link", "text"


class Panel:
    """One running vantel with its panel open, seen through its accessibility tree."""

    def __init__(self, desktop, quotes_url):
        self.d = desktop
        self.a11y = Accessibility(desktop, A11Y_PYTHON)
        desktop.launch(PROGRAM, {**Accessibility.ENV, "VANTEL_QUOTES_URL": quotes_url})
        toggle_panel(desktop, docked_icon(desktop), message="the panel to open")
        self.a11y.wait_for("Start", BUTTON)

    def shown(self):
        """{(role, name): node} of everything on screen."""
        return {(node["role"], node["name"]): node for node in self.a11y.tree() if node["showing"]}

    def press(self, name, role=BUTTON):
        self.a11y.do("Press", role, name)

    def expect(self, expected, message):
        """Waits until every (role, name[, states that must hold]) is on screen; returns what is."""
        missing = []

        def all_there():
            shown = self.shown()
            missing[:] = [entry for entry in expected if not matches(shown.get(entry[:2]), *entry[2:])]
            return shown if not missing else None

        try:
            return wait_until(all_there, timeout=10, message=message)
        except AssertionError:
            raise AssertionError(f"{message}: missing {missing}; on screen: {sorted(self.shown())}") from None


def matches(node, states=()):
    if node is None:
        return False
    return all(node["states"] >= {state} if not state.startswith("!") else state[1:] not in node["states"]
               for state in states)


def usable(*more):
    return ("enabled", "sensitive", *more)


DISABLED = ("!enabled", "!sensitive")


def test_every_control_and_text_has_its_role_and_name():
    service = QuoteService(QUOTE)
    try:
        with Desktop(name="a11y-names") as d:
            p = Panel(d, service.url)
            p.expect([
                (LABEL, "Vantel"), (BUTTON, "Dark mode", usable()), (BUTTON, "About", usable()),
                (BUTTON, "Hide", usable()),
                (LABEL, "25:00"), (LABEL, "FOCUS"), (BUTTON, "Start", usable()), (BUTTON, "Reset", usable()),
                (BUTTON, "25m Focus", usable("checked")), (BUTTON, "5m Break", usable("!checked")),
                (BUTTON, "15m Break", usable("!checked")),
                (LABEL, "TASKS"), (BUTTON, "Add task", usable()), (LABEL, "No tasks yet"),
                (BUTTON, "COMPLETED", usable("!checked")),
                (LABEL, '"Well begun is half done."'), (LABEL, "— Aristotle"), (LABEL, "1 / 1"),
                # One quotation: there is nothing to browse to.
                (BUTTON, "Older quote", DISABLED), (BUTTON, "Newer quote", DISABLED),
            ], "the panel's controls and texts")

            # A task typed into the entry field and added.
            p.press("Add task")
            field = p.expect([(TEXT, "", ("editable", "focused"))], "the entry field")[(TEXT, "")]
            check(field["description"] == "New task…", f"the entry field's hint: {field['description']!r}")
            d.run(["xdotool", "type", "--delay", "20", TASK])
            p.expect([(TEXT, TASK)], "the typed text in the entry field")
            p.press("Add")
            p.expect([(LABEL, TASK), (BUTTON, "Complete task", usable()), (BUTTON, "Delete task", usable())],
                     "the added task")

            # Completed, it moves to the history, which opens as a checked toggle.
            p.press("Complete task")
            p.expect([(LABEL, "No tasks yet"), (BUTTON, "COMPLETED 1", usable("!checked"))], "the completed task")
            p.press("COMPLETED 1")
            p.expect([(BUTTON, "COMPLETED 1", ("checked",)), (LABEL, TASK), (BUTTON, "Delete"),
                              (BUTTON, "Clear all")], "the opened history")
            # The row's date follows its text, on the same line.
            labels = [node for node in p.a11y.tree() if node["showing"] and node["role"] == LABEL]
            row = next(i for i, node in enumerate(labels) if node["name"] == TASK)
            date = labels[row + 1] if row + 1 < len(labels) else None

            def middle(node):
                return node["y"] + node["height"] / 2

            check(date is not None and date["name"] and date["x"] > labels[row]["x"]
                  and abs(middle(date) - middle(labels[row])) <= 4, f"no date beside the history row: {labels[row:row + 2]}")
            p.press("Delete")
            p.expect([(BUTTON, "COMPLETED", ("checked",))], "the emptied history")

            # The popover's credit and link, then the theme switch renames its button.
            p.press("About")
            p.expect([(LABEL, "Made by the Vantel developers"), (LINK, "vantel.app")], "the About popover")
            p.press("Dark mode")
            p.expect([(BUTTON, "Light mode", usable())], "the theme button after switching")
            d.screenshot("a11y_dark_panel.png")
            check(d.app.poll() is None, "vantel ended")
    finally:
        service.close()


def clock_times(shown):
    """The "mm:ss" texts among what is on screen."""
    return {name for role, name in shown if role == LABEL and re.fullmatch(r"\d\d:\d\d", name)}


def test_start_pause_and_hide_through_accessible_actions():
    service = QuoteService(QUOTE)
    try:
        with Desktop(name="a11y-actions") as d:
            p = Panel(d, service.url)
            p.press("Start")
            # The countdown's first second passes within two.
            wait_until(lambda: (LABEL, "24:59") in p.shown() or (LABEL, "24:58") in p.shown(), timeout=2,
                       message="the time to change after Start")
            p.expect([(BUTTON, "Pause", usable()),
                      (BUTTON, "25m Focus", DISABLED + ("checked",)), (BUTTON, "5m Break", DISABLED),
                      (BUTTON, "15m Break", DISABLED)], "the running timer")

            # The countdown goes on behind the hidden panel, and the panel shows where it stands as
            # soon as it opens again.
            p.press("Hide")
            wait_until(lambda: not panel_shown(d), message="the panel to hide")
            time.sleep(2.5)
            toggle_panel(d, docked_icon(d), message="the panel to open again")
            reopened = clock_times(p.shown())
            check(len(reopened) == 1 and max(reopened) <= "24:56", f"time after reopening: {reopened}")

            p.press("Pause")
            paused = p.expect([(BUTTON, "Start", usable())], "the paused timer")
            times = clock_times(paused)
            check(len(times) == 1 and max(times) <= max(reopened), f"time after Pause: {times}")
            time.sleep(1.5)  # longer than a tick: a running countdown would show another second
            p.expect([(LABEL, next(iter(times))), (BUTTON, "5m Break", usable())], "the time standing still")

            p.press("Hide")
            wait_until(lambda: not panel_shown(d), message="the panel to hide")
            check(d.app.poll() is None, "vantel ended")
    finally:
        service.close()


if __name__ == "__main__":
    run_tests([
        ("every control and text has its role and name", test_every_control_and_text_has_its_role_and_name),
        ("Start, Pause and Hide through accessible actions", test_start_pause_and_hide_through_accessible_actions),
    ])

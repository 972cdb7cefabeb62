#!/usr/bin/env python3
"""The real vantel with parts of its desktop missing or broken: no session bus, a settings file
that cannot be read, a settings file that cannot be written, a hand-edited value that is no text.
In each it docks, opens its panel,
keeps what the user enters on screen and keeps running; nothing already on disk is damaged.
(No tray host at start and no sound server are covered by test_tray_xembed.py and
test_alarm_sound.py.)

usage: test_missing_parts.py <vantel> [<python3 with pyatspi>]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (add_task, docked_icon, Accessibility, Desktop, check, program_from_argv,  # noqa: E402
                     run_tests, toggle_panel, tray_icon, wait_until)

PROGRAM = program_from_argv()
A11Y_PYTHON = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin/python3"
# No quotation service: fetches fail at once and silently.
NO_SERVICE = {"VANTEL_QUOTES_URL": "http://127.0.0.1:9"}


def settings_file(d):
    return os.path.join(d.env["XDG_CONFIG_HOME"], "vantel", "vantel.conf")


def open_panel(d):
    toggle_panel(d, docked_icon(d), message="the panel to open")


def start_with_accessibility(d, a11y):
    d.launch(PROGRAM, {**Accessibility.ENV, **NO_SERVICE})
    open_panel(d)
    a11y.wait_for("Start", "push button")




def failed_writes(d):
    return d.app_output().count("uncaught error")


def test_no_session_bus():
    with Desktop(name="no-bus") as d:
        d.launch(PROGRAM, {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/bus", **NO_SERVICE})
        # Without a bus there is no StatusNotifierItem: the item docks in the XEmbed tray.
        open_panel(d)
        d.screenshot("no_bus_panel.png")
        toggle_panel(d, tray_icon(d), shown=False)
        check(d.app.poll() is None, f"vantel ended: {d.app_output()}")


def test_unreadable_settings_file():
    with Desktop(name="unreadable-settings") as d:
        # A directory where the file belongs: neither readable nor replaceable.
        os.makedirs(settings_file(d))
        a11y = Accessibility(d, A11Y_PYTHON)
        start_with_accessibility(d, a11y)
        a11y.wait_for("No tasks yet", "label")
        add_task(d, a11y, "Kept on screen")
        wait_until(lambda: failed_writes(d) >= 1, message="the failed write on the log")
        a11y.do("Press", "push button", "Dark mode")
        a11y.wait_for("Light mode", "push button")
        d.screenshot("unreadable_settings_panel.png")
        check(os.path.isdir(settings_file(d)), "the directory in the file's place was replaced")
        check(d.app.poll() is None, f"vantel ended: {d.app_output()}")


def protect(path):
    """Makes the settings file unwritable, for root too; returns how to undo it."""
    if os.geteuid() == 0:
        subprocess.run(["chattr", "+i", path], check=True)
        return lambda: subprocess.run(["chattr", "-i", path], check=True)
    folder = os.path.dirname(path)
    os.chmod(path, 0o444)
    os.chmod(folder, 0o555)
    return lambda: os.chmod(folder, 0o700)


def test_read_only_settings_file():
    with Desktop(name="read-only-settings") as d:
        a11y = Accessibility(d, A11Y_PYTHON)
        start_with_accessibility(d, a11y)
        add_task(d, a11y, "Written before")
        path = settings_file(d)

        def stored():
            try:
                with open(path, "rb") as f:
                    return f.read()
            except OSError:
                return None

        def holding_the_task():
            text = stored()
            return text if text and b"Written before" in text else None

        written = wait_until(holding_the_task, message="the task in the settings file")
        d.app.kill()
        d.app.wait()
        undo = protect(path)
        try:
            start_with_accessibility(d, a11y)
            a11y.wait_for("Written before", "label")
            add_task(d, a11y, "Added while read-only")
            wait_until(lambda: failed_writes(d) >= 1, message="the failed write on the log")
            line = next(l for l in d.app_output().splitlines() if "uncaught error" in l)
            check(line.startswith("[TasksNotifier.add] uncaught error: "), line)
            a11y.wait_for("Written before", "label")
            d.screenshot("read_only_settings_panel.png")
            check(stored() == written, "the read-only settings file changed")
            check(d.app.poll() is None, f"vantel ended: {d.app_output()}")
        finally:
            undo()


def value_that_is_no_text(key, change):
    """A hand-edited value that Qt reads as a list: the store starts from its default and keeps the
    value, copied once before the first write over it."""
    with Desktop(name="no-text-value") as d:
        os.makedirs(os.path.dirname(settings_file(d)))
        with open(settings_file(d), "w", encoding="utf-8") as f:
            f.write(f"[General]\n{key}=dark, light\n")
        a11y = Accessibility(d, A11Y_PYTHON)
        start_with_accessibility(d, a11y)
        change(d, a11y)

        def stored():
            with open(settings_file(d), encoding="utf-8") as f:
                return f.read()
        wait_until(lambda: f'{key}.unreadable="dark, light"' in stored(), message=f"the kept {key} value")
        check(d.app.poll() is None, f"vantel ended: {d.app_output()}")


if __name__ == "__main__":
    run_tests([
        ("theme that is no text", lambda: value_that_is_no_text(
            "vantel-theme", lambda d, a11y: a11y.do("Press", "push button", "Dark mode"))),
        ("task list that is no text", lambda: value_that_is_no_text(
            "vantel-tasks", lambda d, a11y: add_task(d, a11y, "First task"))),
        ("no session bus", test_no_session_bus),
        ("unreadable settings file", test_unreadable_settings_file),
        ("read-only settings file", test_read_only_settings_file),
    ])

#!/usr/bin/env python3
"""The real vantel and a settings file in trouble: a settings folder whose disk fills up, a hand
edit that the settings reader misreads, a settings file that is no regular file. Nothing the user
entered is lost, the panel says while a change is stored nowhere, and start-up never blocks.

usage: test_settings_file.py <vantel> <python3 with pyatspi>
"""

import os
import signal
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (add_task, Accessibility, Desktop, arguments_from_argv, check, choose, docked_icon, open_menu,  # noqa: E402
                     press_icon, run_tests, toggle_panel, wait_until)

PROGRAM, A11Y_PYTHON = arguments_from_argv(2, __doc__.splitlines()[-1])
NO_SERVICE = {"VANTEL_QUOTES_URL": "http://127.0.0.1:9"}
DISK_FULL = "Not saved: the disk is full"


def settings_folder(d):
    return os.path.join(d.env["XDG_CONFIG_HOME"], "vantel")


def settings_file(d):
    return os.path.join(settings_folder(d), "vantel.conf")


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return b""


def start(d, a11y):
    d.launch(PROGRAM, {**Accessibility.ENV, **NO_SERVICE})
    toggle_panel(d, docked_icon(d), message="the panel to open")
    a11y.wait_for("Start", "push button")




def check_no_sanitizer_report(d):
    check("Sanitizer" not in d.app_output(), d.app_output())


def no_notice(a11y):
    return not any(n["name"].startswith("Not saved") and n["showing"] for n in a11y.tree())


# ----- a settings folder whose disk fills up -----

def fill(folder):
    """Fills the folder's file system to the last byte; returns the filler's path."""
    filler = os.path.join(folder, "filler")
    try:
        with open(filler, "wb") as f:
            while True:
                f.write(b"\0" * 65536)
    except OSError:
        pass
    check(os.statvfs(folder).f_bavail == 0, "the file system still has room")
    return filler


def disk_fills_up(end):
    """`end(d)`: what happens once the space is back; the three tasks must then be on disk."""
    if os.geteuid() != 0:
        print("skipped: needs root to mount a small tmpfs", flush=True)
        return
    with Desktop(name="full-disk") as d:
        folder = settings_folder(d)
        os.makedirs(folder)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k,mode=0700", "tmpfs", folder], check=True)
        try:
            a11y = Accessibility(d, A11Y_PYTHON)
            start(d, a11y)
            add_task(d, a11y, "Before the disk filled")
            wait_until(lambda: b"Before the disk filled" in read_bytes(settings_file(d)), message="the first task on disk")
            filler = fill(folder)
            add_task(d, a11y, "Second while full")
            add_task(d, a11y, "Third while full")
            a11y.wait_for(DISK_FULL, "label")
            d.screenshot("full_disk_panel.png")
            check(b"Third while full" not in read_bytes(settings_file(d)), "a write landed on a full disk")
            os.remove(filler)
            end(d, a11y)
            stored = read_bytes(settings_file(d))
            for text in (b"Before the disk filled", b"Second while full", b"Third while full"):
                check(text in stored, f"{text!r} is not in the settings file: {stored!r}")

            if d.app.poll() is None:
                d.app.send_signal(signal.SIGTERM)
                check(d.wait_for_exit() == 0, d.app_output())
            start(d, a11y)
            for text in ("Before the disk filled", "Second while full", "Third while full"):
                a11y.wait_for(text, "label")
            check(no_notice(a11y), "the not-saved line shows after a restart")
            d.app.send_signal(signal.SIGTERM)
            check(d.wait_for_exit() == 0, d.app_output())
            check_no_sanitizer_report(d)
        finally:
            if d.app and d.app.poll() is None:
                d.app.kill()
                d.app.wait()
            subprocess.run(["umount", folder], check=True)


def written_again_on_its_own(d, a11y):
    # The retry timer, with no further user action; its longest wait is a minute.
    wait_until(lambda: b"Third while full" in read_bytes(settings_file(d)), timeout=65,
               message="the tasks written once the space came back")
    wait_until(lambda: no_notice(a11y), message="the not-saved line to go")


def ended_right_away(d, a11y):
    d.app.send_signal(signal.SIGTERM)
    status = d.wait_for_exit()
    check(status == 0, f"ended with {status}: {d.app_output()}")


def quit_from_the_menu(d, a11y):
    # "Quit Vantel" ends at once, but not before the change stored nowhere is written.
    press_icon(d, docked_icon(d), button=3)
    menu = wait_until(lambda: open_menu(d), message="the menu")
    choose(d, menu, "Quit Vantel")
    status = d.wait_for_exit()
    check(status == 0, f"ended with {status}: {d.app_output()}")


# ----- a hand edit that the settings reader misreads -----

TASKS = (b'vantel-tasks="[{\\"id\\":\\"1\\",\\"text\\":\\"Typed by hand\\",'
         b'\\"createdAt\\":\\"2026-06-01T09:00:00.000\\"}]"\n')


def misread_hand_edit(original):
    with Desktop(name="hand-edit") as d:
        os.makedirs(settings_folder(d))
        with open(settings_file(d), "wb") as f:
            f.write(original)
        a11y = Accessibility(d, A11Y_PYTHON)
        start(d, a11y)
        add_task(d, a11y, "Added after the edit")
        wait_until(lambda: b"Added after the edit" in read_bytes(settings_file(d)), message="the new task on disk")
        folder = settings_folder(d)
        kept = [name for name in os.listdir(folder) if read_bytes(os.path.join(folder, name)) == original]
        check(kept, f"the original file is nowhere in {os.listdir(folder)}")
        check(kept == ["vantel.conf.bak"], f"kept as {kept}")
        check(no_notice(a11y), "the not-saved line shows after a write that landed")
        check(d.app.poll() is None, f"vantel ended: {d.app_output()}")
        check_no_sanitizer_report(d)


# ----- a settings file that is no regular file -----

def no_regular_file(make, is_same_kind):
    with Desktop(name="no-regular-file") as d:
        os.makedirs(settings_folder(d))
        make(settings_file(d))
        a11y = Accessibility(d, A11Y_PYTHON)
        started = time.monotonic()
        d.launch(PROGRAM, {**Accessibility.ENV, **NO_SERVICE})
        icon = docked_icon(d)
        docked = time.monotonic() - started
        check(docked < 5, f"docked after {docked:.1f} s")
        toggle_panel(d, icon)
        add_task(d, a11y, "Kept on screen")
        a11y.wait_for("Not saved: the settings file is not a regular file", "label")
        check(is_same_kind(settings_file(d)), "the settings file was replaced")
        log = d.app_output()
        check(log.count("is not a regular file: Vantel starts from its defaults") == 1, log)
        check(d.app.poll() is None, f"vantel ended: {log}")
        check_no_sanitizer_report(d)


if __name__ == "__main__":
    run_tests([
        ("full disk: written again on its own", lambda: disk_fills_up(written_again_on_its_own)),
        ("full disk: SIGTERM right after the space came back", lambda: disk_fills_up(ended_right_away)),
        ("full disk: Quit Vantel right after the space came back", lambda: disk_fills_up(quit_from_the_menu)),
        ("hand edit: a stray quotation mark before [General]",
         lambda: misread_hand_edit(b'"\n[General]\n' + TASKS)),
        ("hand edit: the task list pasted twice", lambda: misread_hand_edit(b"[General]\n" + TASKS + TASKS)),
        ("hand edit: both", lambda: misread_hand_edit(b'"\n[General]\n' + TASKS + TASKS)),
        ("no regular file: a FIFO",
         lambda: no_regular_file(os.mkfifo, lambda path: stat.S_ISFIFO(os.lstat(path).st_mode))),
        # A FIFO of the test's own behind the link, not a device of the machine's: should the check
        # ever fail, the atomic write would replace the link's target.
        ("no regular file: a link to a FIFO", lambda: no_regular_file(
            lambda path: (os.mkfifo(path + ".target"), os.symlink(path + ".target", path)),
            lambda path: stat.S_ISLNK(os.lstat(path).st_mode) and stat.S_ISFIFO(os.stat(path).st_mode))),
    ])

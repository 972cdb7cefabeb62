#!/usr/bin/env python3
"""How the real vantel ends and shares the machine: a SIGTERM, SIGINT or SIGHUP (what a session's
end, a Ctrl+C or a closed terminal send) right after a task was added ends it with status 0 and the
task in the settings file; a SIGHUP ignored from the start (nohup) does not end it; two users on
one display each get their own icon; a runtime folder that takes no file still gives one Vantel.

usage: test_lifetime.py <vantel> <build folder> <python with pyatspi>"""

import contextlib
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (Accessibility, Desktop, arguments_from_argv, check, docked_icon, panel_shown,  # noqa: E402
                     run_tests, toggle_panel, tray_icons, wait_until)

PROGRAM, BUILD, PYTHON = arguments_from_argv(3, __doc__.splitlines()[-1])
NO_SERVICE = {"VANTEL_QUOTES_URL": "http://127.0.0.1:9"}


def settings_text(d):
    try:
        with open(os.path.join(d.env["XDG_CONFIG_HOME"], "vantel", "vantel.conf"), encoding="utf-8") as f:
            return f.read()
    except OSError:
        return ""


def signal_right_after_adding(signum):
    with Desktop(name="signal") as d:
        a11y = Accessibility(d, PYTHON)
        d.launch(PROGRAM, {**Accessibility.ENV, **NO_SERVICE})
        toggle_panel(d, docked_icon(d))
        a11y.do("Press", "push button", "Add task")
        a11y.wait_for("", "text", states={"focused"})
        d.run(["xdotool", "type", "--delay", "20", "Written at the end"])
        a11y.wait_for("Written at the end", "text")
        # The press has run when the action returns; its write is still on its way to the file.
        a11y.do("Press", "push button", "Add")
        d.app.send_signal(signum)
        status = d.wait_for_exit()
        check(status == 0, f"ended with {status} after {signal.Signals(signum).name}: {d.app_output()}")
        check("Written at the end" in settings_text(d), f"the task is not in the settings file: {settings_text(d)!r}")
        check("ERROR" not in d.app_output() and "Sanitizer" not in d.app_output(), d.app_output())


def an_ignored_hangup_stays_ignored():
    # As under nohup: the terminal's hang-up was ignored before the program started.
    with Desktop(name="nohup") as d:
        previous = signal.signal(signal.SIGHUP, signal.SIG_IGN)
        try:
            d.launch(PROGRAM, NO_SERVICE)
        finally:
            signal.signal(signal.SIGHUP, previous)
        docked_icon(d)
        d.app.send_signal(signal.SIGHUP)
        toggle_panel(d, docked_icon(d))
        check(d.app.poll() is None, f"vantel ended on an ignored SIGHUP: {d.app_output()}")
        d.app.send_signal(signal.SIGTERM)
        status = d.wait_for_exit()
        check(status == 0, f"ended with {status} after SIGTERM: {d.app_output()}")


@contextlib.contextmanager
def installed_for_nobody():
    """An installed copy of vantel that the user nobody can read, and a home and a runtime folder
    of nobody's own: gives the program, a function that makes nobody's environment on a desktop,
    and a function that starts the program as nobody there."""
    nobody = pwd.getpwnam("nobody")
    prefix = tempfile.mkdtemp(prefix="vantel-nobody-")
    try:
        os.chmod(prefix, 0o755)
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True)
        home = os.path.join(prefix, "home-nobody")
        for sub in ("", "runtime"):
            os.makedirs(os.path.join(home, sub), mode=0o700, exist_ok=True)
            os.chown(os.path.join(home, sub), nobody.pw_uid, nobody.pw_gid)
        program = os.path.join(prefix, "bin/vantel")

        def env_of(d):
            env = {k: v for k, v in d.env.items() if not k.startswith(("XDG_", "DBUS_"))}
            env.update(HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "runtime"), TMPDIR="/tmp",
                       DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/bus")
            return env

        def start(d, label):
            log = open(os.path.join(d.root, f"{label}.log"), "ab")
            process = subprocess.Popen(["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                                        "--clear-groups", program], env=env_of(d), stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=log)
            d.processes.append((label, process))
            return process

        yield program, home, start
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


def needs_root(what):
    if os.geteuid() != 0:
        print(f"skipped: needs root to start vantel as the user nobody {what}", flush=True)
        return True
    return False


def test_two_users_each_get_their_icon():
    if needs_root("too"):
        return
    with installed_for_nobody() as (program, _, start_as_nobody):
        with Desktop(name="two-users") as d:
            d.launch(program)
            first = docked_icon(d)
            other = start_as_nobody(d, "vantel-nobody")
            # Both items show their title beside the red ball, each drawn from its own user's file.
            icons = wait_until(lambda: [i for i in tray_icons(d) if i["width"] >= 2 * i["height"]][1:] and
                               tray_icons(d), message="a second docked item with its title")
            check(len(icons) == 2, f"docked items: {icons} (first was {first})")
            d.screenshot("two_users_tray.png", crop=(icons[0]["x"] - 60, 0, 200, 24), scale=4)
            with open(os.path.join(d.root, "vantel-nobody.log"), encoding="utf-8", errors="replace") as f:
                other_log = f.read()
            for output in (d.app_output(), other_log):
                check("icon generation failed" not in output, output)
            check(other.poll() is None and d.app.poll() is None, f"a program ended: {other_log}")


def test_a_runtime_folder_without_write_permission_gives_one_vantel():
    # As an ordinary user, whom the permission bits bind (root they do not).
    if needs_root("with a read-only runtime folder"):
        return
    with installed_for_nobody() as (_, home, start_as_nobody):
        os.chmod(os.path.join(home, "runtime"), 0o500)
        with Desktop(name="read-only-runtime") as d:
            first = start_as_nobody(d, "vantel-nobody")
            docked_icon(d)
            second = start_as_nobody(d, "vantel-nobody-again")
            check(second.wait(timeout=40) == 0, f"the second start ended with {second.returncode}")
            check(first.poll() is None, "the first Vantel ended")
            check(len(tray_icons(d)) == 1, f"{len(tray_icons(d))} tray items")
            wait_until(lambda: panel_shown(d), message="the second start to open the first's panel")
            d.screenshot("read_only_runtime.png", crop=(840, 0, 440, 800))


run_tests([(f"{signal.Signals(s).name} right after adding a task", lambda s=s: signal_right_after_adding(s))
           for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)]
          + [("an ignored SIGHUP stays ignored", an_ignored_hangup_stays_ignored),
             ("two users each get their icon", test_two_users_each_get_their_icon),
             ("a runtime folder without write permission gives one Vantel",
              test_a_runtime_folder_without_write_permission_gives_one_vantel)])

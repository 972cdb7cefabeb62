#!/usr/bin/env python3
"""Vantel as the desktop sees it: the installed tree (files, launcher entry, AppStream data, the
installed program docking in the tray), one instance per session, and the desktop notification
when a countdown ends while the panel is hidden.

usage: test_desktop.py <vantel> <build folder> <fake_notifications>
       test_desktop.py --root <unpacked package> <fake_notifications>

With a build folder, the tree is installed into a temporary prefix and the other tests start the
built program. With --root, every test takes the files of a Debian package unpacked there
(<root>/usr and <root>/etc, see tests/package/test_package.py)."""

import contextlib
import os
import select
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (START_BUTTON, TRAYER_HEIGHT, Desktop, check, docked_icon, panel, panel_shown,  # noqa: E402
                     toggle_panel, tray_icons, wait_until)

if len(sys.argv) != 4:
    print(__doc__, file=sys.stderr)
    sys.exit(2)
if sys.argv[1] == "--root":
    ROOT, FAKE_NOTIFICATIONS = sys.argv[2:4]
    PROGRAM, BUILD = os.path.join(ROOT, "usr/bin/vantel"), None
else:
    PROGRAM, BUILD, FAKE_NOTIFICATIONS = sys.argv[1:4]
    ROOT = None
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def start(d, program=PROGRAM, extra_env=None):
    d.launch(program, extra_env)
    return docked_icon(d)


def start_again(d, extra_env=None):
    """A later start from the same session; returns its exit status."""
    env = dict(d.env)
    env.update(extra_env or {})
    later = subprocess.run([PROGRAM], env=env, capture_output=True, timeout=30)
    return later.returncode


@contextlib.contextmanager
def installed_tree():
    """The installed prefix and the folder that holds its xdg/autostart."""
    if BUILD is None:
        yield os.path.join(ROOT, "usr"), os.path.join(ROOT, "etc")
        return
    prefix = tempfile.mkdtemp(prefix="vantel-install-")
    try:
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True)
        yield prefix, os.path.join(prefix, "etc")
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


def test_the_installed_tree():
    with installed_tree() as (prefix, etc):
        share = os.path.join(prefix, "share")
        autostart_entry = os.path.join(etc, "xdg/autostart/vantel.desktop")
        expected = ["bin/vantel", "lib/vantel/libApp.so", "lib/vantel/libVantelEngine.so",
                    "lib/vantel/libVantelPulse.so", "share/applications/vantel.desktop",
                    "share/metainfo/vantel.metainfo.xml", "share/icons/hicolor/scalable/apps/vantel.svg",
                    "share/man/man1/vantel.1.gz", "share/doc/vantel/copyright", "share/doc/vantel/changelog.gz"]
        expected += [f"share/icons/hicolor/{n}x{n}/apps/vantel.png" for n in ICON_SIZES]
        expected = [os.path.join(prefix, path) for path in expected] + [autostart_entry]
        missing = [path for path in expected if not os.path.isfile(path)]
        check(not missing, f"not installed: {missing}")

        for entry in (os.path.join(share, "applications/vantel.desktop"), autostart_entry):
            result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
            check(result.returncode == 0 and not result.stdout.strip(), f"{entry}: {result.stdout}")
        with open(autostart_entry, encoding="utf-8") as autostart:
            check("X-GNOME-Autostart-enabled=true" in autostart.read().splitlines(), "autostart flag missing")
        result = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic",
                                 os.path.join(share, "metainfo/vantel.metainfo.xml")], capture_output=True, text=True)
        check(result.returncode == 0 and "pedantic" not in result.stdout.replace("pedantic: 0", ""),
              result.stdout)

        for n in ICON_SIZES:
            path = os.path.join(share, f"icons/hicolor/{n}x{n}/apps/vantel.png")
            size = subprocess.run(["identify", "-format", "%wx%h %[channels]", path],
                                  capture_output=True, text=True, check=True).stdout
            check(size.startswith(f"{n}x{n} ") and "a" in size.split()[1], f"{path}: {size}")

        # The installed program finds its libraries from its own place and docks.
        with Desktop(name="installed") as d:
            icon = start(d, os.path.join(prefix, "bin/vantel"))
            d.screenshot("installed_tray.png", crop=(icon["x"] - 20, 0, icon["width"] + 20, TRAYER_HEIGHT), scale=4)


def test_a_second_start_toggles_the_first():
    with Desktop(name="second-start") as d:
        start(d)
        check(not panel_shown(d), "the panel shows before any request")
        check(start_again(d) == 0, "the second start did not end with status 0")
        wait_until(lambda: panel_shown(d), message="the running one's panel to show")
        d.screenshot("second_start_panel.png")
        check(len(tray_icons(d)) == 1, f"{len(tray_icons(d))} tray items")
        check(d.app.poll() is None, "the first instance ended")
        check(start_again(d) == 0, "the third start did not end with status 0")
        wait_until(lambda: not panel_shown(d), message="the panel to hide again")
        check(len(tray_icons(d)) == 1, f"{len(tray_icons(d))} tray items")


def test_a_stale_socket_does_not_block_a_start():
    with Desktop(name="stale-socket") as d:
        start(d)
        d.app.kill()
        d.app.wait()
        wait_until(lambda: not tray_icons(d), message="the killed item to leave the tray")
        start(d)
        check(len(tray_icons(d)) == 1, f"{len(tray_icons(d))} tray items")


LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


def read_line(process, timeout=30.0):
    ready, _, _ = select.select([process.stdout], [], [], timeout)
    check(ready, f"no line from the notification service in {timeout} s")
    return process.stdout.readline().decode().rstrip("\n")


def test_an_alarm_while_hidden_is_announced():
    with Desktop(name="notify") as d:
        service = d._spawn("fake_notifications", [FAKE_NOTIFICATIONS], stdout=subprocess.PIPE)
        check(read_line(service) == "ready", "the notification service did not start")
        # Only the wall clock moves: the countdown's end is read from it, its ticker keeps running.
        clock = os.path.join(d.root, "faketime")
        with open(clock, "w") as f:
            f.write("+0\n")
        icon = start(d, extra_env={"LD_PRELOAD": LIBFAKETIME, "FAKETIME_TIMESTAMP_FILE": clock,
                                   "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"})
        toggle_panel(d, icon)
        _, info = panel(d)
        d.click(info["x"] + START_BUTTON[0], info["y"] + START_BUTTON[1])
        d.screenshot("notify_started.png")
        toggle_panel(d, icon, shown=False)
        with open(clock, "w") as f:
            f.write("+26m\n")
        line = read_line(service).split("\t")
        check(line[:5] == ["Notify", "Vantel", "0", "vantel", "Focus time's up! 🍅"], f"Notify call: {line}")


if __name__ == "__main__":
    from harness import run_tests
    run_tests([(name, function) for name, function in sorted(globals().items())
               if name.startswith("test_") and callable(function)])

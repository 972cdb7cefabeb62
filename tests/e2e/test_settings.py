#!/usr/bin/env python3
"""The settings card in the real program, driven the way a screen reader drives it.

vantel runs on a private desktop with its accessibility always on; the card is opened by its
header control and its lengths, switches and volume are read and set through AT-SPI (a11y_tree.py
under Debian's python3 with pyatspi). The countdown runs out when the program's wall clock jumps
ahead (libfaketime, monotonic time left alone, as test_alarm_sound.py does), and the bell rings
into a private PulseAudio server whose recording gives each strike's peak.

usage: test_settings.py <vantel> <sni_host> [<python3 with pyatspi>]
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (LOUD, RATE, Accessibility, Clock, Desktop, SniHost, SoundServer, check,  # noqa: E402
                     panel_shown, run_tests, wait_until)

if len(sys.argv) < 3:
    print(f"usage: {sys.argv[0]} <path to vantel> <path to sni_host> [<python3 with pyatspi>]", file=sys.stderr)
    sys.exit(2)
PROGRAM, SNI_HOST = sys.argv[1], sys.argv[2]
A11Y_PYTHON = sys.argv[3] if len(sys.argv) > 3 else "/usr/bin/python3"

BUTTON, SPIN, SLIDER, CHECK = "push button", "spin button", "slider", "check box"


class Vantel:
    """One running vantel with its tray host, accessibility bus, fake clock and sound server."""

    def __init__(self, desktop, sound, clock):
        self.d = desktop
        self.a11y = Accessibility(desktop, A11Y_PYTHON)
        self.sni = SniHost(desktop, SNI_HOST)
        client_conf = os.path.join(desktop.root, "pulse-client.conf")
        with open(client_conf, "w") as f:
            f.write("autospawn = no\n")
        self.env = {"PULSE_SERVER": sound.address, "PULSE_CLIENTCONFIG": client_conf, **Accessibility.ENV,
                    **clock.env()}
        self.start()

    def start(self):
        self.d.launch(PROGRAM, self.env)
        wait_until(lambda: self._status().returncode == 0, timeout=20, message="vantel to answer --status")

    def restart(self):
        self.d.app.terminate()
        self.d.wait_for_exit()
        self.start()

    def _status(self):
        return subprocess.run([PROGRAM, "--status"], env=self.d.env, capture_output=True, text=True, timeout=60)

    def status_json(self):
        result = subprocess.run([PROGRAM, "--status", "--json"], env=self.d.env, capture_output=True, text=True,
                                timeout=60)
        check(result.returncode == 0, f"vantel --status --json: {result}")
        return json.loads(result.stdout)

    def status(self):
        result = self._status()
        check(result.returncode == 0, f"vantel --status: {result}")
        return result.stdout.strip()

    def open_panel(self):
        if not panel_shown(self.d):
            check(self.sni.ask("activate 640 12") == "ok", "the tray press was refused")
            wait_until(lambda: panel_shown(self.d), message="the panel to open")

    def open_settings(self):
        self.open_panel()
        if self.node("Focus length", SPIN) is None:
            self.a11y.do("Press", BUTTON, "Settings")
        return self.a11y.wait_for("Focus length", SPIN)

    def node(self, name, role=None):
        return self.a11y.find(name, role)

    def value(self, name, role):
        found = self.node(name, role)
        return found["value"] if found else None


def strike_peak(sound, begin):
    """The loudest sample of the first strike that starts from frame `begin` on."""
    onset = wait_until(lambda: sound.first_loud(begin), timeout=10, message="a strike on the sink")
    wait_until(lambda: sound.frames() >= onset + RATE, message="a second of the strike")
    return max(abs(v) for v in sound.samples(onset, onset + RATE))


def test_lengths_and_moving_on():
    with Desktop(tray=False, name="settings-lengths") as d:
        sound = SoundServer(d)
        clock = Clock(d)
        v = Vantel(d, sound, clock)
        check(v.status() == "25:00", f"status at the default length: {v.status()!r}")

        focus = v.open_settings()
        d.screenshot("settings_card.png")
        check(focus["value"] == (25, 1, 180), f"Focus length's value and range: {focus['value']}")
        check(v.value("Short break length", SPIN) == (5, 1, 180), "Short break length")
        check(v.value("Long break length", SPIN) == (15, 1, 180), "Long break length")
        check(v.value("Long break after", SPIN) == (4, 2, 12), "Long break after")
        check(v.value("Bell volume", SLIDER) == (100, 0, 100), "Bell volume")
        for name in ("Move to the next session", "Start the next session by itself"):
            switch = v.node(name, CHECK)
            check(switch is not None and "checked" not in switch["states"], f"{name}: {switch}")
        # Both wait for moving on.
        for name, role in (("Long break after", SPIN), ("Start the next session by itself", CHECK)):
            check("enabled" not in v.node(name, role)["states"], f"{name} is enabled while nothing moves on")

        v.a11y.set_value(SPIN, "Focus length", 1)
        wait_until(lambda: v.status() == "01:00", timeout=5, message='"01:00" in the status')
        v.a11y.wait_for("1m Focus", BUTTON)
        v.a11y.wait_for("01:00", "label")
        status = v.status_json()
        check(status["lengthSeconds"] == 60 and status["secondsLeft"] == 60, f"the JSON status: {status}")

        v.a11y.do("Press", CHECK, "Move to the next session")
        wait_until(lambda: "checked" in v.node("Move to the next session", CHECK)["states"],
                   timeout=5, message="the switch to turn on")
        wait_until(lambda: "enabled" in v.node("Long break after", SPIN)["states"], timeout=5,
                   message="Long break after to be enabled")
        cycle = v.node("Cycle", "label")
        check(cycle is not None and cycle["description"] == "0 of 4 focus sessions before the long break",
              f"the cycle's marks: {cycle}")
        d.screenshot("settings_moving_on.png")

        # Kept across a restart.
        v.restart()
        check(v.status() == "01:00", f"status after the restart: {v.status()!r}")
        v.open_settings()
        check(v.value("Focus length", SPIN)[0] == 1, "Focus length after the restart")
        check("checked" in v.node("Move to the next session", CHECK)["states"], "moving on after the restart")

        # A one-minute focus run out and dismissed selects the short break.
        v.a11y.do("Press", BUTTON, "Dismiss")
        v.a11y.do("Press", BUTTON, "Start")
        wait_until(lambda: v.status().startswith("00:"), message="the countdown to run")
        clock.set("+2m")
        wait_until(lambda: v.status() == "Done! 🍅", timeout=5, message='"Done! 🍅"')
        v.a11y.do("Press", BUTTON, v.a11y.wait_for("Dismiss", BUTTON)["name"])
        wait_until(lambda: v.status() == "05:00", timeout=5, message="the short break's length in the status")
        v.a11y.wait_for("SHORT BREAK", "label")
        cycle = v.node("Cycle", "label")
        check(cycle["description"] == "1 of 4 focus sessions before the long break", f"after one focus: {cycle}")
        check(d.app.poll() is None, "vantel ended")


def test_the_bell_volume():
    with Desktop(tray=False, name="settings-volume") as d:
        sound = SoundServer(d)
        clock = Clock(d)
        v = Vantel(d, sound, clock)

        # The alarm at the default level.
        v.open_panel()
        quiet_from = sound.frames()
        v.a11y.do("Press", BUTTON, "Start")
        wait_until(lambda: v.status().startswith("24:"), message="the countdown to run")
        clock.set("+30m")
        full = strike_peak(sound, quiet_from)
        v.a11y.do("Press", BUTTON, v.a11y.wait_for("Dismiss", BUTTON)["name"])
        wait_until(lambda: v.node("Focus time's up! 🍅", "alert") is None, message="the banner to go")

        # A new level strikes once at that level.
        v.open_settings()
        wait_until(lambda: max(abs(x) for x in sound.samples(sound.frames() - RATE // 10, sound.frames())) <= LOUD,
                   timeout=10, message="silence")
        quiet_from = sound.frames()
        v.a11y.set_value(SLIDER, "Bell volume", 50)
        half = strike_peak(sound, quiet_from)
        check(0.4 <= half / full <= 0.6, f"the strike at 50 % peaks at {half:.3f}, the full one at {full:.3f}")

        # The next alarm rings at that level too.
        v.a11y.do("Press", BUTTON, "Reset")
        v.a11y.do("Press", BUTTON, "Start")
        wait_until(lambda: v.status().startswith("24:"), message="the second countdown")
        wait_until(lambda: max(abs(x) for x in sound.samples(sound.frames() - RATE // 10, sound.frames())) <= LOUD,
                   timeout=10, message="silence")
        quiet_from = sound.frames()
        clock.set("+60m")
        again = strike_peak(sound, quiet_from)
        check(0.4 <= again / full <= 0.6, f"the alarm at 50 % peaks at {again:.3f}, the full one at {full:.3f}")
        check(d.app.poll() is None, "vantel ended")


if __name__ == "__main__":
    run_tests([
        ("lengths, moving on, kept across a restart", test_lengths_and_moving_on),
        ("the bell's volume", test_the_bell_volume),
    ])

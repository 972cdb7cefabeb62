#!/usr/bin/env python3
"""The alarm in the real program, with real sound.

A focus countdown started from the panel runs out when the program's wall clock jumps 30 minutes
ahead (libfaketime, with monotonic time left alone so the program's timers keep their pace): at
the next tick the banner shows and pulses, the tray title reads "Done! 🍅", and the bell rings
into a private PulseAudio server; "Dismiss" silences it while the timer stays at 00:00 and
"DONE!". Without a sound server every strike logs one line and nothing else happens.

The desktop's tray side is sni_host (a StatusNotifierWatcher built for the tests); the panel's
controls are found through the accessibility tree (a11y_tree.py) and pressed with the mouse.

usage: test_alarm_sound.py <vantel> <sni_host> [<python3 with pyatspi>]
"""

import os
import subprocess
import sys
import threading
import time
from array import array

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "host"))
from analyse_bell_recording import LOUD, OFF_PITCH, PARTIALS, RATE, amplitude  # noqa: E402
from harness import PANEL_SIZE, Accessibility, Clock, Desktop, SniHost, check, panel, panel_shown, run_tests, wait_until  # noqa: E402

if len(sys.argv) < 3:
    print(f"usage: {sys.argv[0]} <path to vantel> <path to sni_host> [<python3 with pyatspi>]", file=sys.stderr)
    sys.exit(2)
PROGRAM, SNI_HOST = sys.argv[1], sys.argv[2]
A11Y_PYTHON = sys.argv[3] if len(sys.argv) > 3 else "/usr/bin/python3"

ENGINE_ERROR = "[VantelAudio] engine start error: "
STRIKE_INTERVAL_S = 3.5


class SoundServer:
    """A private PulseAudio server whose one sink writes every frame it renders, silence
    included, to a FIFO at the pace of the system clock; a thread copies the FIFO into memory.

    A pipe sink rather than a null sink read with parec: parec leaves the null sink's silent
    stretches out, and this test needs the silence after "Dismiss" on the same timeline as
    the sound before it."""

    def __init__(self, desktop):
        folder = os.path.join(desktop.root, "pulse")
        os.makedirs(folder)
        fifo = os.path.join(folder, "sink.fifo")
        socket = os.path.join(folder, "native")
        self.address = f"unix:{socket}"
        desktop._spawn("pulseaudio", [
            "pulseaudio", "--daemonize=no", "--system=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
            "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr",
            f"--load=module-pipe-sink file={fifo} sink_name=vantel_e2e format=float32le rate={RATE} channels=1"
            " use_system_clock_for_timing=yes",
            f"--load=module-native-protocol-unix auth-anonymous=1 socket={socket}"])
        env = dict(desktop.env, PULSE_SERVER=self.address)

        def ready():
            if not os.path.exists(fifo):
                return False
            return subprocess.run(["pactl", "info"], env=env, capture_output=True, timeout=10).returncode == 0

        wait_until(ready, message="the private sound server")
        self.data = bytearray()
        self.lock = threading.Lock()
        threading.Thread(target=self._copy, args=(fifo,), daemon=True).start()
        wait_until(lambda: self.frames() > RATE // 10, message="the sink to render")

    def _copy(self, fifo):
        with open(fifo, "rb", buffering=0) as source:
            while chunk := source.read(16384):
                with self.lock:
                    self.data += chunk

    def frames(self):
        with self.lock:
            return len(self.data) // 4

    def samples(self, begin, end):
        with self.lock:
            x = array("f")
            x.frombytes(bytes(self.data[begin * 4:end * 4]))
            return x

    def first_loud(self, begin):
        """The first frame from `begin` on that carries sound, or None."""
        x = self.samples(begin, self.frames())
        for i, v in enumerate(x):
            if v > LOUD or v < -LOUD:
                return begin + i
        return None


class Alarm:
    """One running vantel with everything around it: tray host, accessibility bus, fake clock."""

    def __init__(self, desktop, pulse_server):
        self.d = desktop
        self.a11y = Accessibility(desktop, A11Y_PYTHON)
        self.sni = SniHost(desktop, SNI_HOST)
        self.clock = Clock(desktop)
        client_conf = os.path.join(desktop.root, "pulse-client.conf")
        with open(client_conf, "w") as f:
            f.write("autospawn = no\n")
        env = {"PULSE_SERVER": pulse_server, "PULSE_CLIENTCONFIG": client_conf, **Accessibility.ENV}
        env.update(self.clock.env())
        desktop.launch(PROGRAM, env)
        wait_until(lambda: self.sni.title() == "25:00", timeout=20, message='the tray item titled "25:00"')

    def button(self, name):
        return self.a11y.wait_for(name, "push button")

    def press(self, button):
        self.a11y.click(button)

    def find(self, name, role=None):
        return self.a11y.find(name, role)

    # ----- the countdown -----

    def run_focus_past_its_end(self):
        check(self.sni.ask("activate 640 12") == "ok", "the tray press was refused")
        wait_until(lambda: panel_shown(self.d), message="the panel to open")
        self.press(self.button("Start"))
        wait_until(lambda: self.sni.title().startswith("24:"), message="the countdown to run")
        self.clock.set("+30m")
        wait_until(lambda: self.sni.title() == "Done! 🍅", timeout=5, message='the tray title "Done! 🍅"')

    def check_timer_done(self):
        names = {node["name"] for node in self.a11y.tree() if node["showing"]}
        check("00:00" in names and "DONE!" in names, f"the timer does not show 00:00 and DONE!: {sorted(names)}")


def banner_colours(d, banner, samples=10):
    """The banner's colour at one point without text, sampled over a little more than half a pulse."""
    x, y = banner["x"] + banner["width"] // 2, banner["y"] + 3
    colours = []
    started = time.monotonic()
    while len(colours) < samples or time.monotonic() - started < 1.6:
        colours.append(d.pixel(x, y))
    return colours


def check_partials(sound, onset):
    begin = onset + RATE // 50  # past the 15 ms attack
    wait_until(lambda: sound.frames() >= begin + RATE // 2, message="half a second of the strike")
    x = sound.samples(begin, begin + RATE // 2)
    found = []
    for hz, amp in PARTIALS:
        got = amplitude(x, 0, len(x), hz)
        found.append(f"{hz:g} Hz {got:.3f}")
        check(0.6 * amp <= got <= 1.05 * amp, f"partial {hz} Hz at {got:.3f}, expected about {amp}")
    for hz in OFF_PITCH:
        got = amplitude(x, 0, len(x), hz)
        check(got < 0.01, f"{got:.3f} at {hz} Hz, which the bell does not have")
    return found


def test_the_alarm_rings_until_dismissed():
    with Desktop(tray=False, name="alarm-sound") as d:
        sound = SoundServer(d)
        alarm = Alarm(d, sound.address)
        quiet_from = sound.frames()
        alarm.run_focus_past_its_end()

        # The bell: the first strike's three partials.
        onset = wait_until(lambda: sound.first_loud(quiet_from), timeout=5, message="the bell on the sink")
        check_partials(sound, onset)

        # The banner, pulsing between full strength and 82 %.
        banner = wait_until(lambda: alarm.find("Focus time's up! 🍅", "alert"), message="the alarm banner")
        _, shown = panel(d)
        check(banner["width"] == PANEL_SIZE[0] and banner["x"] == shown["x"], f"the banner is not full width: {banner}")
        d.screenshot("alarm_banner.png")
        colours = banner_colours(d, banner)
        greens = [g for _, g, _ in colours]
        check(all(r > 200 and g < 130 and b < 130 for r, g, b in colours), f"the banner is not red: {colours}")
        check(max(greens) - min(greens) >= 12, f"the banner does not pulse: {colours}")

        # Dismiss while the bell rings (the checks above may have taken past a strike's end on a
        # busy machine), then listen past the time of the next strike.
        dismiss = alarm.button("Dismiss")

        def ringing_now():
            now = sound.frames()
            return now if max(abs(v) for v in sound.samples(now - RATE // 10, now)) > LOUD else None

        pressed_at = wait_until(ringing_now, timeout=2 * STRIKE_INTERVAL_S, message="the bell ringing")
        alarm.press(dismiss)
        wait_until(lambda: alarm.find("Dismiss") is None, message="the banner to go")
        listen_until = pressed_at + int((STRIKE_INTERVAL_S + 1.0) * RATE)
        wait_until(lambda: sound.frames() > listen_until, timeout=10, message="the time of the next strike")
        # A generous margin for the mouse press, the channel and the server's buffer: how soon the
        # sound stops once the host is told is the bell's own test.
        after = sound.samples(pressed_at + int(0.3 * RATE), sound.frames())
        loudest = max(abs(v) for v in after)
        check(loudest <= LOUD, f"sound after Dismiss: peak {loudest:.4f}")

        alarm.check_timer_done()
        check(alarm.sni.title() == "Done! 🍅", f"tray title after Dismiss: {alarm.sni.title()!r}")
        d.screenshot("alarm_dismissed.png")
        output = d.app_output()
        check(ENGINE_ERROR not in output and "[AudioService]" not in output, output)
        check(d.app.poll() is None, "vantel ended")


def test_without_a_sound_server_each_strike_logs_one_line():
    with Desktop(tray=False, name="alarm-silent") as d:
        alarm = Alarm(d, "unix:" + os.path.join(d.root, "no-server", "native"))
        alarm.run_focus_past_its_end()

        def strike_lines():
            return [line for line in d.app_output().splitlines() if "[VantelAudio]" in line]

        # The first strike at once, the second 3.5 s later: both fail, each says so once.
        wait_until(lambda: len(strike_lines()) >= 2, timeout=3 * STRIKE_INTERVAL_S, message="two failed strikes")
        check(alarm.find("Focus time's up! 🍅", "alert") is not None, "no banner without sound")
        alarm.press(alarm.button("Dismiss"))
        wait_until(lambda: alarm.find("Dismiss") is None, message="the banner to go")
        seen = len(strike_lines())
        # Long enough for another strike, had the bell not stopped.
        deadline = time.monotonic() + STRIKE_INTERVAL_S + 0.5
        wait_until(lambda: time.monotonic() > deadline, timeout=10, message="a strike's time")
        lines = strike_lines()
        check(len(lines) == seen, f"strikes after Dismiss: {lines}")
        check(all(line.startswith(ENGINE_ERROR) and len(line) > len(ENGINE_ERROR) for line in lines), lines)
        check("[AudioService]" not in d.app_output(), d.app_output())
        alarm.check_timer_done()
        check(d.app.poll() is None, "vantel ended")


if __name__ == "__main__":
    run_tests([
        ("the alarm rings until dismissed", test_the_alarm_rings_until_dismissed),
        ("without a sound server each strike logs one line", test_without_a_sound_server_each_strike_logs_one_line),
    ])

#!/usr/bin/env python3
"""The focus record in the real program.

A focus countdown started with `vantel --start` runs out when the program's wall clock jumps
30 minutes ahead (libfaketime, monotonic time left alone, as test_alarm_sound.py does). The record
file then holds one well-formed line with the task that was at the top of the list, the panel's
line reads "Today: 1 × 🍅 · 25 m", and `vantel --stats` reports the session, also after a partial
line was appended by hand (which stays in the file) and with no Vantel running.

usage: test_focus_record.py <vantel> [<python3 with pyatspi>]
"""

import datetime
import json
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (Accessibility, Clock, Desktop, check, docked_icon, program_from_argv,  # noqa: E402
                     run_tests, toggle_panel, wait_until)

PROGRAM = program_from_argv()
A11Y_PYTHON = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin/python3"
TASK = "Write the report"
PARTIAL = '{"start":"2027-01-01T09:00:00.000","end":"20'


def vantel(d, clock, *arguments):
    """One command, on the same moved clock as the program: (status, standard output)."""
    result = subprocess.run([PROGRAM, *arguments], env={**d.env, **clock.env()}, capture_output=True, text=True,
                            timeout=60)
    return result.returncode, result.stdout


def stats_json(d, clock):
    status, out = vantel(d, clock, "--stats", "--json")
    check(status == 0, f"--stats --json ended with {status}: {out!r}")
    return json.loads(out)


def test_a_focus_session_is_recorded_and_reported():
    with Desktop(name="focus-record") as d:
        a11y = Accessibility(d, A11Y_PYTHON)
        clock = Clock(d)
        # Noon of the real day, so that the jump below stays within one day whatever the hour
        # the test runs at: a session belongs to the day it ends on.
        now = datetime.datetime.now()
        to_noon = int((now.replace(hour=12, minute=0, second=0, microsecond=0) - now).total_seconds())
        clock.set(f"{to_noon:+d}")
        d.launch(PROGRAM, {**clock.env(), **Accessibility.ENV})
        toggle_panel(d, docked_icon(d), message="the panel to open")
        d.key("n")
        d.run(["xdotool", "type", "--delay", "20", TASK])
        d.key("Return")
        a11y.wait_for(TASK)
        record = os.path.join(d.env["XDG_DATA_HOME"], "vantel", "focus-record.jsonl")

        check(vantel(d, clock, "--start")[0] == 0, "--start failed")
        wait_until(lambda: vantel(d, clock, "--status")[1].startswith("24:"), message="the countdown to run")
        clock.set(f"{to_noon + 30 * 60:+d}")
        wait_until(lambda: vantel(d, clock, "--status")[1] == "Done! 🍅\n", message='"Done! 🍅"')

        # One whole line, its members in order, the session's length between its instants.
        with open(record, encoding="utf-8") as f:
            text = f.read()
        check(text.endswith("\n") and text.count("\n") == 1, f"the record: {text!r}")
        line = json.loads(text)
        check(list(line) == ["start", "end", "minutes", "task"], f"the line's members: {line}")
        check(line["minutes"] == 25 and line["task"] == TASK, f"the line: {line}")
        start, end = (datetime.datetime.fromisoformat(line[k]) for k in ("start", "end"))
        check(datetime.timedelta(minutes=25) <= end - start < datetime.timedelta(minutes=25, seconds=2),
              f"from {start} to {end}")
        check(os.stat(record).st_mode & 0o777 == 0o600, f"the record's mode: {oct(os.stat(record).st_mode)}")

        # The line opens the card: seven bars named by their days, today's holding the session.
        a11y.wait_for("Today: 1 × 🍅 · 25 m", "push button")
        a11y.do("Press", "push button", "Today: 1 × 🍅 · 25 m")
        a11y.wait_for("Focus record", "heading")
        bars = [node for node in a11y.tree() if node["role"] == "image"]
        check([bar["description"] for bar in bars] == ["0 minutes"] * 6 + ["25 minutes"],
              f"the bars: {[(bar['name'], bar['description']) for bar in bars]}")
        check(bars[-1]["name"] == end.strftime("%a"), f"today's bar: {bars[-1]}")
        d.screenshot("focus_record_card.png")
        today = end.date().isoformat()
        expected = {"date": today, "sessions": 1, "minutes": 25}
        stats = stats_json(d, clock)
        check(stats["today"] == expected and stats["total"]["sessions"] == 1, f"--stats --json: {stats}")
        check(stats["tasks"] == [{"task": TASK, "sessions": 1}], f"--stats --json: {stats}")

        # A line cut short by hand is skipped by every reader and left where it is.
        with open(record, "a", encoding="utf-8") as f:
            f.write(PARTIAL)
        check(stats_json(d, clock)["today"] == expected, "the partial line changed the figures")
        _, running = vantel(d, clock, "--stats")

        d.app.send_signal(signal.SIGTERM)
        d.wait_for_exit()
        status, alone = vantel(d, clock, "--stats")
        check(status == 0 and alone == running, f"--stats without Vantel: {alone!r}, with it: {running!r}")
        lines = alone.splitlines()
        check(lines[0] == "Today: 1 × 🍅 · 25 m" and lines[-1] == "Last 7 days: 1 × 🍅 · 25 m" and len(lines) == 9,
              f"--stats: {alone!r}")
        check(stats_json(d, clock)["today"] == expected, "--stats --json without Vantel")
        with open(record, encoding="utf-8") as f:
            check(f.read() == text + PARTIAL, "the record was rewritten")


if __name__ == "__main__":
    run_tests([("a focus session is recorded and reported", test_a_focus_session_is_recorded_and_reported)])

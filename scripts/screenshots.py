#!/usr/bin/env python3
"""Draws the README's pictures of the panel from the real program.

Starts vantel on a private desktop (tests/e2e/harness.py: Xvfb, openbox, trayer) with a local
quotation service and a week of focus sessions in its record, opens the panel from its tray item
and adds a few tasks by its keys, then saves the panel alone in the light and in the dark theme as
docs/panel-light.png and docs/panel-dark.png, and the panel with the focus record's card open as
docs/focus-record-light.png and docs/focus-record-dark.png. The card's line is found through the
accessibility tree (Debian's python3 with python3-pyatspi). The panel in German and in Japanese
(LANGUAGE=de, LANGUAGE=ja), with tasks and a completed one in that language, is
docs/panel-de.png and docs/panel-ja.png.

usage: scripts/screenshots.py [<path to vantel>]   (default: build/bin/vantel)
"""

import datetime
import json
import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import (Accessibility, Desktop, QuoteService, docked_icon, panel, seed_settings,  # noqa: E402
                     toggle_panel)

QUOTE = {"quoteText": "Well begun is half done.", "quoteAuthor": "Aristotle"}
TASKS = ["Write the report", "Water the plants", "Answer the letters"]
# The panel in other languages: its tasks, top first, a completed one, and the completed list's
# heading (its accessible name adds the count).
LANGUAGES = {
    "de": (["Bericht schreiben", "Pflanzen gießen", "Briefe beantworten"], ["Einkaufen"], "ERLEDIGT 1"),
    "ja": (["報告書を書く", "植物に水をやる", "手紙に返事を書く"], ["買い物"], "完了済み 1"),
}
# Sessions a day, oldest day first, today last; each session takes the next task in turn.
WEEK = [3, 5, 0, 4, 6, 2, 3]
# The theme change and the panel's own animations are over well within this.
SETTLE = 1.0


def add_task(d, text):
    d.key("n")
    d.run(["xdotool", "type", "--delay", "20", text])
    d.key("Return")


def seed_focus_record(d, tasks=TASKS):
    """A week of 25-minute sessions in the record, each day's from 9 o'clock on."""
    folder = os.path.join(d.env["XDG_DATA_HOME"], "vantel")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    today = datetime.date.today()
    lines = []
    for age, count in enumerate(reversed(WEEK)):
        nine = datetime.datetime.combine(today - datetime.timedelta(days=age), datetime.time(9))
        for n in range(count):
            start = nine + datetime.timedelta(minutes=30 * n)
            end = start + datetime.timedelta(minutes=25)
            lines.append(json.dumps({"start": start.isoformat(timespec="milliseconds"),
                                     "end": end.isoformat(timespec="milliseconds"), "minutes": 25,
                                     "task": tasks[(age + n) % len(tasks)]}, ensure_ascii=False))
    with open(os.path.join(folder, "focus-record.jsonl"), "w") as f:
        f.write("\n".join(lines) + "\n")


def shoot(d, filename):
    time.sleep(SETTLE)
    _, info = panel(d)
    path = d.screenshot(filename, crop=(info["x"], info["y"], info["width"], info["height"]))
    print(path)


def focus_time(minutes):
    hours, rest = divmod(minutes, 60)
    return f"{rest} m" if not hours else f"{hours} h" if not rest else f"{hours} h {rest} m"


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "vantel")
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program}: build it first (scripts/run.sh)")
    service = QuoteService(QUOTE)
    try:
        with Desktop(screenshots=os.path.join(ROOT, "docs"), name="screenshots") as d:
            seed_focus_record(d)
            a11y = Accessibility(d)
            d.launch(program, {"VANTEL_QUOTES_URL": service.url, **Accessibility.ENV})
            toggle_panel(d, docked_icon(d), message="the panel to open")
            for text in TASKS:
                add_task(d, text)
            shoot(d, "panel-light.png")
            d.key("ctrl+d")
            shoot(d, "panel-dark.png")
            line = a11y.wait_for(f"Today: {WEEK[-1]} × 🍅 · {focus_time(WEEK[-1] * 25)}", "push button")
            a11y.click(line)
            shoot(d, "focus-record-dark.png")
            d.key("ctrl+d")
            shoot(d, "focus-record-light.png")
        for language, (tasks, done, heading) in LANGUAGES.items():
            with Desktop(screenshots=os.path.join(ROOT, "docs"), name=f"screenshots-{language}") as d:
                seed_focus_record(d, tasks)
                seed_settings(d, tasks, done)
                a11y = Accessibility(d)
                d.launch(program, {"VANTEL_QUOTES_URL": service.url, "LANGUAGE": language, **Accessibility.ENV})
                toggle_panel(d, docked_icon(d), message="the panel to open")
                a11y.click(a11y.wait_for(heading, "push button"))
                shoot(d, f"panel-{language}.png")
    finally:
        service.close()


if __name__ == "__main__":
    main()

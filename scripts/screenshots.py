#!/usr/bin/env python3
"""Draws the README's pictures of the panel from the real program.

Starts vantel on a private desktop (tests/e2e/harness.py: Xvfb, openbox, trayer) with a local
quotation service, opens the panel from its tray item and adds a few tasks by its keys, then
saves the panel alone in the light and in the dark theme as docs/panel-light.png and
docs/panel-dark.png.

usage: scripts/screenshots.py [<path to vantel>]   (default: build/bin/vantel)
"""

import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import Desktop, QuoteService, docked_icon, panel, toggle_panel  # noqa: E402

QUOTE = {"quoteText": "Well begun is half done.", "quoteAuthor": "Aristotle"}
TASKS = ["Write the report", "Water the plants", "Answer the letters"]
# The theme change and the panel's own animations are over well within this.
SETTLE = 1.0


def add_task(d, text):
    d.key("n")
    d.run(["xdotool", "type", "--delay", "20", text])
    d.key("Return")


def shoot(d, filename):
    time.sleep(SETTLE)
    _, info = panel(d)
    path = d.screenshot(filename, crop=(info["x"], info["y"], info["width"], info["height"]))
    print(path)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "vantel")
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program}: build it first (scripts/run.sh)")
    service = QuoteService(QUOTE)
    try:
        with Desktop(screenshots=os.path.join(ROOT, "docs"), name="screenshots") as d:
            d.launch(program, {"VANTEL_QUOTES_URL": service.url})
            toggle_panel(d, docked_icon(d), message="the panel to open")
            for text in TASKS:
                add_task(d, text)
            shoot(d, "panel-light.png")
            d.key("ctrl+d")
            shoot(d, "panel-dark.png")
    finally:
        service.close()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The real program in German, as the desktop's language asks for it.

vantel runs with LANGUAGE=de (the rest of the locale is C.UTF-8) on a private desktop with the
AT-SPI bus; its accessibility tree must show the timer's buttons and the tasks' heading in
German, so must the tray menu a StatusNotifierItem host reads over D-Bus (the menu Qt pops up
under an XEmbed icon is no part of the accessibility tree), and `vantel --help` prints the
German help.

usage: test_translations.py <vantel> <sni_host> [<python3 with pyatspi>]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (Accessibility, Desktop, SniHost, arguments_from_argv, check, docked_icon,  # noqa: E402
                     run_tests, toggle_panel, wait_equal, wait_until)

PROGRAM, SNI_HOST = arguments_from_argv(2, f"usage: {sys.argv[0]} <vantel> <sni_host> [<python3 with pyatspi>]")
A11Y_PYTHON = sys.argv[3] if len(sys.argv) > 3 else "/usr/bin/python3"
GERMAN = {"LANGUAGE": "de"}


def test_panel_is_german():
    with Desktop(name="translations") as d:
        a11y = Accessibility(d, A11Y_PYTHON)
        d.launch(PROGRAM, {**Accessibility.ENV, **GERMAN})
        toggle_panel(d, docked_icon(d), message="the panel to open")
        for name, role in (("Starten", "push button"), ("Zurücksetzen", "push button"), ("AUFGABEN", "label"),
                           ("25m Fokus", "push button")):
            a11y.wait_for(name, role)
        check(a11y.find("Start") is None, "no English timer button beside the German ones")


def test_tray_menu_is_german():
    with Desktop(tray=True, name="translations-sni") as d:
        host = SniHost(d, SNI_HOST)
        d.launch(PROGRAM, GERMAN)
        wait_until(host.items, message="the item to register with the watcher")
        wait_equal(lambda: host.get("XAyatanaLabel"), "25:00", message="the label")
        menu = list(host.menu().values())
        check(menu == ["Vantel öffnen", "-", "Vantel beenden"], f"the tray menu in German: {menu}")


# The desktop's languages in QLocale's order, and the help's first line they give: the first one
# Vantel has, unless English comes before it.
HELP_LANGUAGES = [
    ({"LANGUAGE": "de"}, "Aufruf: vantel [Option]"),
    ({"LANGUAGE": "sv:fr:de"}, "Utilisation : vantel [option]"),
    ({"LANGUAGE": "en_GB:de"}, "Usage: vantel [option]"),
    ({"LANGUAGE": "pt_BR"}, "Uso: vantel [opção]"),
    ({"LANGUAGE": "pt_PT"}, "Usage: vantel [option]"),
    ({"LC_ALL": "", "LANG": "ja_JP.UTF-8"}, "使い方: vantel [オプション]"),
    ({"LC_ALL": "C.UTF-8"}, "Usage: vantel [option]"),
]


def test_help_is_german():
    env = {**os.environ, "LC_ALL": "C.UTF-8", **GERMAN}
    result = subprocess.run([PROGRAM, "--help"], env=env, capture_output=True, text=True, timeout=30)
    check(result.returncode == 0, f"--help ended with {result.returncode}")
    check(result.stdout.startswith("Aufruf: vantel [Option]\n"), result.stdout[:200])
    check("  --toggle                  das Panel öffnen" in result.stdout, result.stdout)


def test_help_follows_the_first_language_vantel_has():
    base = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    for languages, first_line in HELP_LANGUAGES:
        env = {**base, "LC_ALL": "C.UTF-8", **languages}
        result = subprocess.run([PROGRAM, "--help"], env=env, capture_output=True, text=True, timeout=30)
        shown = result.stdout.partition("\n")[0]
        check(shown == first_line, f"{languages}: {shown!r}, not {first_line!r}")


if __name__ == "__main__":
    run_tests([("panel_is_german", test_panel_is_german),
               ("tray_menu_is_german", test_tray_menu_is_german),
               ("help_is_german", test_help_is_german),
               ("help_follows_the_first_language_vantel_has", test_help_follows_the_first_language_vantel_has)])

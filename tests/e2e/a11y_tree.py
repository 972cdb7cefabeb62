#!/usr/bin/python3
"""Prints what assistive technology sees of one running program, for end-to-end tests: every
accessible object of its windows, one per line, tab-separated:

    <role> <name> <x> <y> <width> <height> <showing: 0|1>

in screen coordinates. usage: a11y_tree.py PROGRAM_NAME

Runs under Debian's python3 (python3-pyatspi) on the session bus of the environment it is given,
where an AT-SPI bus must run (at-spi-bus-launcher); the program must have its accessibility on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 for Qt). Prints nothing when the program is not there.
"""
import sys

import pyatspi

MAX_OBJECTS = 2000  # a runaway tree ends the walk, not the test machine


def walk(accessible, out):
    if accessible is None or len(out) >= MAX_OBJECTS:
        return
    try:
        x = y = width = height = 0
        component = accessible.queryComponent()
        x, y, width, height = component.getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        pass
    showing = accessible.getState().contains(pyatspi.STATE_SHOWING)
    name = (accessible.name or "").replace("\t", " ").replace("\n", " ")
    out.append(f"{accessible.getRoleName()}\t{name}\t{x}\t{y}\t{width}\t{height}\t{int(showing)}")
    for index in range(accessible.childCount):
        walk(accessible.getChildAtIndex(index), out)


def main():
    program = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == program:
            for window in range(application.childCount):
                walk(application.getChildAtIndex(window), out)
    print("\n".join(out))


if __name__ == "__main__":
    main()

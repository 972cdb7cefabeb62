#!/usr/bin/python3
"""What assistive technology sees of one running program, for end-to-end tests.

    a11y_tree.py PROGRAM_NAME
        prints every accessible object of the program's windows, one per line, tab-separated:
        <role> <name> <description> <x> <y> <width> <height> <states> <actions> <value>
        in screen coordinates; states and actions are comma-separated lists (e.g.
        "enabled,showing,checked" and "Press"); the value is "current,minimum,maximum" for
        objects with a value (sliders, spin buttons), else empty. Prints nothing when the
        program is not there.

    a11y_tree.py PROGRAM_NAME --do ACTION ROLE NAME [DESCRIPTION]
        performs the action on the first showing object with that role and name (and
        description), the way a screen reader does; exits 1 when there is no such object or action.

    a11y_tree.py PROGRAM_NAME --set VALUE ROLE NAME
        sets the value of the first showing object with that role and name, as a screen reader
        does; exits 1 when there is no such object or it has no value.

Runs under Debian's python3 (python3-pyatspi) on the session bus of the environment it is given,
where an AT-SPI bus must run (at-spi-bus-launcher); the program must have its accessibility on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 for Qt).
"""
import sys

import pyatspi

MAX_OBJECTS = 2000  # a runaway tree ends the walk, not the test machine


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def objects(program):
    """Every accessible object of the program's windows, depth first."""
    found = []

    def walk(accessible):
        if accessible is None or len(found) >= MAX_OBJECTS:
            return
        found.append(accessible)
        for index in range(accessible.childCount):
            walk(accessible.getChildAtIndex(index))

    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == program:
            for window in range(application.childCount):
                walk(application.getChildAtIndex(window))
    return found


def action_names(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(index) for index in range(action.nActions)]


def value_text(accessible):
    try:
        value = accessible.queryValue()
    except NotImplementedError:
        return ""
    return f"{value.currentValue:g},{value.minimumValue:g},{value.maximumValue:g}"


def describe(accessible):
    x = y = width = height = 0
    try:
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        pass
    states = ",".join(sorted(state.value_nick for state in accessible.getState().getStates()))
    return "\t".join([accessible.getRoleName(), clean(accessible.name), clean(accessible.description),
                      str(x), str(y), str(width), str(height), states, ",".join(action_names(accessible)),
                      value_text(accessible)])


def do_action(program, action_name, role, name, description=None):
    for accessible in objects(program):
        if (accessible.getRoleName() == role and accessible.name == name
                and description in (None, accessible.description)
                and accessible.getState().contains(pyatspi.STATE_SHOWING)):
            names = action_names(accessible)
            if action_name in names:
                return accessible.queryAction().doAction(names.index(action_name))
    return False


def set_value(program, value, role, name):
    for accessible in objects(program):
        if (accessible.getRoleName() == role and accessible.name == name
                and accessible.getState().contains(pyatspi.STATE_SHOWING)):
            try:
                accessible.queryValue().currentValue = float(value)
            except NotImplementedError:
                return False
            return True
    return False


def main():
    program = sys.argv[1]
    if len(sys.argv) == 6 and sys.argv[2] == "--set":
        sys.exit(0 if set_value(program, *sys.argv[3:]) else 1)
    if len(sys.argv) in (6, 7) and sys.argv[2] == "--do":
        sys.exit(0 if do_action(program, *sys.argv[3:]) else 1)
    print("\n".join(describe(accessible) for accessible in objects(program)))


if __name__ == "__main__":
    main()

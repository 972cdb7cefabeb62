#!/usr/bin/env python3
"""The task list in the real program: a long list reordered by dragging, the whole list worked
from the keyboard alone and through the accessibility tree, and a list of ten thousand tasks
reached by keys and the scroll bar and reordered, each order checked again after a restart.

vantel runs on a private desktop (Xvfb, openbox, trayer, a private session bus with the AT-SPI
bus, accessibility always on). The mouse opens the panel from the tray and, in the drag test,
drags; the keyboard test uses keys only (xdotool); the accessibility tree is read and acted on
the way a screen reader does (a11y_tree.py under Debian's python3 with pyatspi).

usage: test_task_list.py <vantel> [<python3 with pyatspi>]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (docked_icon, Accessibility, Desktop, check, panel, program_from_argv, run_tests,  # noqa: E402
                     seed_settings, toggle_panel, wait_equal, wait_until)

PROGRAM = program_from_argv()
A11Y_PYTHON = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin/python3"

BUTTON, LABEL, TEXT = "push button", "label", "text"
# Nothing listens there: the quotation fetch fails at once, and silently.
NO_QUOTES = {"VANTEL_QUOTES_URL": "http://127.0.0.1:9"}


def start(d, a11y, tasks=None):
    """(Re)starts vantel, with only `tasks` stored if given, and opens its panel."""
    if d.app is not None:
        d.app.kill()
        d.app.wait()
    if tasks is not None:
        seed_settings(d, tasks)
    d.launch(PROGRAM, {**Accessibility.ENV, **NO_QUOTES})
    toggle_panel(d, docked_icon(d), message="the panel to open")
    a11y.wait_for("Start", BUTTON)


def announced(a11y, control="Complete task"):
    """The tasks in the order a screen reader meets their rows: each `control`'s description."""
    return [node["description"] for node in a11y.tree() if node["name"] == control]


def focused(a11y):
    return next((node for node in a11y.tree() if "focused" in node["states"]), None)


def tab_to(d, a11y, name, description=None, limit=40):
    """Presses Tab until the control with this name (and description) has the focus."""
    for _ in range(limit):
        node = focused(a11y)
        if node and node["name"] == name and description in (None, node["description"]):
            return node
        d.key("Tab")
    raise AssertionError(f'Tab never reached "{name}" ({description})')


def wait_focused(a11y, name, description=None):
    return wait_until(lambda: (node := focused(a11y)) and node["name"] == name
                      and description in (None, node["description"]) and node,
                      timeout=10, message=f'the focus on "{name}" ({description})')


def test_keyboard_and_screen_reader(d, a11y):
    start(d, a11y, tasks=[])

    # Three tasks added with keys alone; the focus comes back to the add control each time.
    tab_to(d, a11y, "Add task")
    for text in ("First", "Second", "Third"):
        d.key("space")
        wait_until(lambda: a11y.find("", TEXT, ("focused",)), timeout=10, message="the focused entry field")
        d.run(["xdotool", "type", "--delay", "20", text])
        d.key("Return")
        wait_focused(a11y, "Add task")
    order = ["Third", "Second", "First"]

    # A screen reader meets the rows as they are drawn, newest first, and every control of a
    # row names its task.
    wait_equal(lambda: announced(a11y), order, timeout=10, message="the rows as announced")
    tree = a11y.tree()
    for control in ("Delete task", "Reorder task"):
        check(announced(a11y, control) == order, f'"{control}": {announced(a11y, control)}')
    labels = [node for node in tree if node["role"] == LABEL and node["name"] in order]
    check([node["name"] for node in labels] == order, f"task texts: {[node['name'] for node in labels]}")
    check([node["y"] for node in labels] == sorted(node["y"] for node in labels), f"rows not top-down: {labels}")
    d.screenshot("task_list_keys_added.png")

    # Alt+Up twice moves the last task to the top, and the focus goes with it.
    tab_to(d, a11y, "Complete task", "First")
    for expected in (["Third", "First", "Second"], ["First", "Third", "Second"]):
        d.key("alt+Up")
        wait_equal(lambda: announced(a11y), expected, timeout=10, message="the order after Alt+Up")
    wait_focused(a11y, "Complete task", "First")

    # Space completes the focused task.
    d.key("space")
    wait_equal(lambda: announced(a11y), ["Third", "Second"], timeout=10, message="the tasks after Space")
    a11y.wait_for("COMPLETED 1", BUTTON)

    # The handle's "Move up" action, as a screen reader performs it.
    handle = next(node for node in a11y.tree() if node["name"] == "Reorder task" and node["description"] == "Second")
    check(handle["actions"][-2:] == ["Move up", "Move down"], f"the handle's actions: {handle['actions']}")
    a11y.do("Move up", handle["role"], "Reorder task", "Second")
    wait_equal(lambda: announced(a11y), ["Second", "Third"], timeout=10, message="the tasks after Move up")

    # All of it was stored.
    start(d, a11y)
    wait_equal(lambda: announced(a11y), ["Second", "Third"], timeout=10, message="the tasks after a restart")
    a11y.do("Press", BUTTON, "COMPLETED 1")
    wait_equal(lambda: announced(a11y, "Delete"), ["First"], timeout=10, message="the history after a restart")
    check(d.app.poll() is None, "vantel ended")


def test_drag_to_the_top_of_a_long_list(d, a11y):
    texts = [f"Task {i}" for i in range(1, 13)]
    start(d, a11y, tasks=texts)
    wait_equal(lambda: announced(a11y), texts, timeout=10, message="the stored tasks")
    # Placed under the icon at the right end of the top edge, the panel hangs over the
    # screen's right edge, and with it the rows' handles: moved whole onto the screen.
    wid, info = panel(d)
    d.run(["xdotool", "windowmove", str(wid), "400", str(info["y"])])
    wait_until(lambda: (a11y.find("Tasks", "list") or {}).get("x", 1000) < 800, timeout=10,
               message="the panel on the screen")
    task_list = a11y.find("Tasks", "list")
    check(task_list["height"] == 150, f"the task list: {task_list}")

    # The wheel scrolls the list to its end, where the last row shows.
    d.run(["xdotool", "mousemove", str(task_list["x"] + 60), str(task_list["y"] + 75)])
    for _ in range(8):
        d.run(["xdotool", "click", "5"])

    def last_handle():
        top = a11y.find("Tasks", "list")["y"]
        node = next(node for node in a11y.tree()
                    if node["name"] == "Reorder task" and node["description"] == "Task 12")
        return (top, node) if top + 120 < node["y"] < top + 150 else None

    list_top, handle = wait_until(last_handle, timeout=10, message="the last row scrolled into sight")
    x, y = handle["x"] + handle["width"] // 2, handle["y"] + handle["height"] // 2

    # Held at the list's top edge, the row scrolls the list to its top.
    d.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"])
    for step in range(1, 6):
        d.run(["xdotool", "mousemove", str(x), str(y + (list_top + 2 - y) * step // 5)])

    def scrolled_to_top():
        node = next(node for node in a11y.tree()
                    if node["name"] == "Reorder task" and node["description"] == "Task 1")
        return node["y"] > list_top

    wait_until(scrolled_to_top, timeout=10, message="the list to scroll to its top")
    d.screenshot("task_list_drag_held.png")
    d.run(["xdotool", "mouseup", "1"])
    moved = ["Task 12"] + texts[:-1]
    wait_equal(lambda: announced(a11y), moved, timeout=10, message="the order after the drag")

    start(d, a11y)
    wait_equal(lambda: announced(a11y), moved, timeout=10, message="the order after a restart")
    check(d.app.poll() is None, "vantel ended")


def test_ten_thousand_tasks(d, a11y):
    texts = [f"Task {i}" for i in range(1, 10001)]
    start(d, a11y, tasks=texts)
    wait_until(lambda: announced(a11y)[:4] == texts[:4], timeout=10, message="the first rows")
    # Only the rows around the list's window are built, so only they are in the tree.
    check(len(announced(a11y)) < 50, f"rows built: {len(announced(a11y))}")

    # From the keyboard: End takes the focus to the last task, Home back to the first.
    tab_to(d, a11y, "Complete task", "Task 1")
    d.key("End")
    wait_focused(a11y, "Complete task", "Task 10000")
    d.key("Home")
    wait_focused(a11y, "Complete task", "Task 1")

    # With the pointer: the scroll bar's thumb dragged to its end shows the last task.
    wid, info = panel(d)
    d.run(["xdotool", "windowmove", str(wid), "400", str(info["y"])])
    wait_until(lambda: (a11y.find("Tasks", "list") or {}).get("x", 1000) < 800, timeout=10,
               message="the panel on the screen")
    bar = a11y.find("Tasks", "scroll bar")
    x = bar["x"] + bar["width"] // 2
    d.run(["xdotool", "mousemove", str(x), str(bar["y"] + 3), "mousedown", "1"])
    for step in range(1, 6):
        d.run(["xdotool", "mousemove", str(x), str(bar["y"] + 3 + (bar["height"] + 20) * step // 5)])
    d.run(["xdotool", "mouseup", "1"])
    wait_until(lambda: announced(a11y)[-1:] == ["Task 10000"], timeout=10, message="the last row scrolled into sight")

    # The last task dragged two rows up, and stored.
    handle = next(node for node in a11y.tree() if node["name"] == "Reorder task" and node["description"] == "Task 10000")
    above = next(node for node in a11y.tree() if node["name"] == "Reorder task" and node["description"] == "Task 9998")
    x, y = handle["x"] + handle["width"] // 2, handle["y"] + handle["height"] // 2
    target = above["y"] + 2
    d.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"])
    for step in range(1, 6):
        d.run(["xdotool", "mousemove", str(x), str(y + (target - y) * step // 5)])
    d.run(["xdotool", "mouseup", "1"])
    moved = ["Task 10000", "Task 9998", "Task 9999"]
    wait_equal(lambda: announced(a11y)[-3:], moved, timeout=10, message="the order after the drag")

    start(d, a11y)
    tab_to(d, a11y, "Complete task", "Task 1")
    d.key("End")
    wait_focused(a11y, "Complete task", "Task 9999")
    wait_equal(lambda: announced(a11y)[-3:], moved, timeout=10, message="the order after a restart")
    check(d.app.poll() is None, "vantel ended")


if __name__ == "__main__":
    # One desktop for both: each test starts vantel afresh on the task list it needs.
    with Desktop(name="task-list") as desktop:
        accessibility = Accessibility(desktop, A11Y_PYTHON)
        run_tests([
            ("drag to the top of a long list", lambda: test_drag_to_the_top_of_a_long_list(desktop, accessibility)),
            ("keyboard and screen reader", lambda: test_keyboard_and_screen_reader(desktop, accessibility)),
            ("ten thousand tasks", lambda: test_ten_thousand_tasks(desktop, accessibility)),
        ])

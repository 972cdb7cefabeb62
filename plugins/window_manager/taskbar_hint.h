#pragma once

class QWindow;

// Gives a window a taskbar and pager entry or none, where the desktop needs more than the
// window's type for that. On X11 these are _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER: on a window that is not mapped, the property, which Qt keeps when it
// maps the window (set it before every show, either way: not every window manager drops it when
// the window is withdrawn); on a mapped one, a request to the window manager. Does nothing
// elsewhere.
void setTaskbarHint(QWindow& window, bool skipTaskbar);

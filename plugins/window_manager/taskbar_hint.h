#pragma once

class QWindow;

// Gives a window that is not mapped yet a taskbar and pager entry or none, where the desktop needs
// more than the window's type for that. On X11 these are _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER: Qt keeps what it finds in _NET_WM_STATE when it maps the window, and
// not every window manager drops them when the window is withdrawn, so set them before every
// show, either way. Does nothing elsewhere.
void setTaskbarHint(QWindow& window, bool skipTaskbar);

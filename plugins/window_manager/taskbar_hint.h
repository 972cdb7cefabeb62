#pragma once

class QWindow;

// Marks a window that is not mapped yet as having no taskbar or pager entry, where the desktop
// needs more than Qt::Tool for that. On X11 these are _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER: Qt keeps them when it maps the window, the window manager drops them
// when the window is withdrawn, so mark it before every show. Does nothing elsewhere.
void markSkipTaskbar(QWindow& window);

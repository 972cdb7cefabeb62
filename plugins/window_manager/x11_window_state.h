#pragma once

class QWindow;

// Marks a window that is not mapped yet as having no taskbar or pager entry
// (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER). Qt keeps these atoms when it maps the
// window; the window manager drops them when the window is withdrawn, so mark it before every show.
// Does nothing outside X11.
void markSkipTaskbar(QWindow& window);
